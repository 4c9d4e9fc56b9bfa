# How the test programs link for Node (tools/web-unit-test): the machine's own files
# through Node (the tables, the fixtures and the temporary folders at their desktop
# paths), the exit status of main for ctest, the shell's environment, and the two
# JavaScript functions SDL2 built outside emscripten's ports needs, and an answer for the
# Linux calls Node's runtime lacks (web/node-missing.js).
function(ember_web_test_link target)
  target_link_options(${target} PRIVATE
    -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/node-env.js"
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/node-missing.js")
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${CMAKE_SOURCE_DIR}/web/node-env.js ${CMAKE_SOURCE_DIR}/web/node-missing.js
    ${CMAKE_SOURCE_DIR}/web/library-funcs.json)
endfunction()
