# How the game links for the browser: its data and fonts packed beside the wasm, the
# saves in IndexedDB, and the JavaScript the page of our own (web/index.html) loads.
# The fonts go in at the paths the desktop finds them at, so FontSet needs no web case.
set(EMBER_WEB_FONTS "" CACHE STRING "Fonts packed with the game, as FILE@PATH (tools/web-build fills it)")
set(web_link
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,ccall,UTF8ToString,addRunDependency,removeRunDependency,FS_createPath,FS_createDataFile,FS_createPreloadedFile]
  # The socket calls the reachability check makes need these two from the C library.
  -sEXPORTED_FUNCTIONS=[_main,_htons,_ntohs,_emberdeck_dump,_emberdeck_element_xy,_emberdeck_world_xy,_emberdeck_command,_emberdeck_frame_times,_emberdeck_save_now,_emberdeck_reference_frame]
  # SDL2 built outside emscripten's ports needs these two from the JavaScript library.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/saves.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data")
foreach(font IN LISTS EMBER_WEB_FONTS)
  # SHELL: keeps CMake from folding the repeated flag into one.
  list(APPEND web_link "SHELL:--preload-file ${font}")
endforeach()
target_link_options(emberdeck PRIVATE ${web_link})
set_target_properties(emberdeck PROPERTIES SUFFIX ".js")
set_property(TARGET emberdeck APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/web/saves.js ${CMAKE_SOURCE_DIR}/web/library-funcs.json)
