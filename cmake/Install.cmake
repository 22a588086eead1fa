# `cmake --install` and the Debian package: the game, its assets, its icon and menu entry, and its fonts' licences.

set(shared_files share/saltmarrow)
install(TARGETS saltmarrow DESTINATION bin)
install(DIRECTORY ${built_assets}/atlas ${built_assets}/fonts ${source_assets}/audio ${source_assets}/data
                  ${source_assets}/lang DESTINATION ${shared_files})
install(FILES packaging/saltmarrow.desktop DESTINATION share/applications)
install(FILES packaging/saltmarrow.svg DESTINATION share/icons/hicolor/scalable/apps)
install(DIRECTORY packaging/licences DESTINATION share/doc/saltmarrow)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME saltmarrow)
set(CPACK_PACKAGE_CONTACT "The Saltmarrow developers")
set(CPACK_PACKAGE_DESCRIPTION "Cook, plate and serve before your customers' patience runs out,\nover 124 levels and eight counters.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libgl1)
include(CPack)
