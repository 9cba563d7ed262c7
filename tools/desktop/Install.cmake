# Installed like a desktop game: `cmake --install BUILD [--prefix DIR]` puts the program in bin/, its
# desktop entry in share/applications/, its icon, drawn by the game's own code at build time, in the
# hicolor icon theme, and the notices (the game's own with its licence, and the embedded font's) in
# share/doc/radarline/. Included at the end of src/CMakeLists.txt, once the program exists; `cpack`
# packs the same files as a .deb (tools/desktop/Package.cmake).
include(GNUInstallDirs)

add_executable(radarline_make_icon ${CMAKE_SOURCE_DIR}/tools/desktop/make_icon.cpp)
target_link_libraries(radarline_make_icon PRIVATE radarline_desktop_app radarline_warnings)

set(radarline_icon_dir ${CMAKE_CURRENT_BINARY_DIR}/generated/icons)
set(radarline_icon_sizes 64 128 256)
set(radarline_icon_files "")
foreach(size ${radarline_icon_sizes})
  list(APPEND radarline_icon_files ${radarline_icon_dir}/radarline-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${radarline_icon_files}
  COMMAND radarline_make_icon ${radarline_icon_dir}
  DEPENDS radarline_make_icon
  COMMENT "Drawing the game's icon")
add_custom_target(radarline_icons ALL DEPENDS ${radarline_icon_files})

install(TARGETS radarline radarline-desktop RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The HTTP module the programs open when a run goes online, where they look for it from bin/.
install(TARGETS radarline_http LIBRARY DESTINATION ${RADARLINE_HTTP_MODULE_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/tools/desktop/radarline.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${radarline_icon_sizes})
  install(FILES ${radarline_icon_dir}/radarline-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME radarline.png)
endforeach()
# Debian keeps a package's notices in /usr/share/doc/PACKAGE/copyright: the game's, which closes with
# its licence (LICENSE, installed beside it too); the font is embedded, so its licence travels with the
# game.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE RADARLINE_LICENSE_TEXT)
string(STRIP "${RADARLINE_LICENSE_TEXT}" RADARLINE_LICENSE_TEXT)
configure_file(${CMAKE_SOURCE_DIR}/tools/desktop/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/generated/copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/generated/copyright ${CMAKE_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${RADARLINE_FONT_LICENSE_FILE} DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME font-copyright)
