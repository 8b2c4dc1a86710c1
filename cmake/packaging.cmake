# Installation into the usual places and the Debian package.
include(GNUInstallDirs)

install(TARGETS lodrex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window program, started by lodrex; not a command of its own.
install(TARGETS lodrex-gui RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/lodrex)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lodrex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lodrex-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME lodrex.xml)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lodrex.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lodrex.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes RENAME application-x-lodrex-project.svg)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lodrex/examples
        FILES_MATCHING PATTERN "*.lodrex")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lodrex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Lodrex authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Design of bolted timber connections to Eurocode 5")
set(CPACK_PACKAGE_CONTACT "the Lodrex authors <lodrex@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
