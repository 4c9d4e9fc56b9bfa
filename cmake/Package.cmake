# The installed game, laid out where Debian keeps games, and the .deb that carries it
# (tools/package makes and checks it):
#   <prefix>/games/emberdeck                      the program
#   <prefix>/share/games/emberdeck/               its data (found by the program itself)
#   <prefix>/share/applications/, metainfo/       the menu entry and the software centre's page
#   <prefix>/share/icons/hicolor/<N>x<N>/apps/    the icon, rendered from dist/linux/emberdeck.svg
#   <prefix>/share/man/man6/emberdeck.6.gz        the manual, made from --help
#   <prefix>/share/doc/emberdeck/                 the credits and licences (NOTICE)
set(dist "${CMAKE_SOURCE_DIR}/dist/linux")
set(app_id "org.emberdeck.Emberdeck")

install(TARGETS emberdeck RUNTIME DESTINATION games)
install(DIRECTORY "${CMAKE_SOURCE_DIR}/data/" DESTINATION share/games/emberdeck)
install(FILES "${dist}/${app_id}.desktop" DESTINATION share/applications)
install(FILES "${dist}/${app_id}.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${dist}/emberdeck.svg" DESTINATION share/icons/hicolor/scalable/apps)
install(FILES "${CMAKE_SOURCE_DIR}/NOTICE" DESTINATION share/doc/emberdeck)

# The icon at the sizes a desktop's icon theme asks for.
set(icon_sizes 16 24 32 48 64 128 256 512)
add_executable(render_icon "${dist}/render_icon.cpp")
target_link_libraries(render_icon PRIVATE PkgConfig::SDL2)
set(icon_dir "${CMAKE_BINARY_DIR}/icons")
set(icon_pngs "")
foreach(n IN LISTS icon_sizes)
  list(APPEND icon_pngs "${icon_dir}/${n}x${n}/emberdeck.png")
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
  COMMAND render_icon "${dist}/emberdeck.svg" "${icon_dir}" ${icon_sizes}
  DEPENDS render_icon "${dist}/emberdeck.svg"
  COMMENT "Rendering the icon")
foreach(n IN LISTS icon_sizes)
  install(FILES "${icon_dir}/${n}x${n}/emberdeck.png" DESTINATION share/icons/hicolor/${n}x${n}/apps)
endforeach()

# The manual page from the built program's --help and --version.
set(man "${CMAKE_BINARY_DIR}/man/emberdeck.6")
add_custom_command(OUTPUT "${man}.gz"
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:emberdeck> -DOUTPUT=${man}
    -P "${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake"
  COMMAND gzip -9nf "${man}"
  DEPENDS emberdeck "${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake"
  COMMENT "Writing the manual page")
add_custom_target(ember_install_files ALL DEPENDS ${icon_pngs} "${man}.gz")
install(FILES "${man}.gz" DESTINATION share/man/man6)

# The .deb: what it needs to run is dist/linux/debian-depends, the list tools/setup also
# installs from, so the two cannot drift apart.
file(STRINGS "${dist}/debian-depends" run_depends REGEX "^[^#]")
list(JOIN run_depends ", " run_depends)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME emberdeck)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card-stacking survival and crafting game")
set(CPACK_PACKAGE_DESCRIPTION "Cards lie on a table: drag them onto each other and stacks \
start timed work. Years pass, people must eat, creatures come out of rifts in the vale.")
set(CPACK_PACKAGE_CONTACT "Emberdeck developers <emberdeck@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${run_depends}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/package")
set(CPACK_STRIP_FILES ON)
include(CPack)
