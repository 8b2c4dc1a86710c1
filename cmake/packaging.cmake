# Installation into the usual places and the Debian package.
include(GNUInstallDirs)

# The project's own identity in the package, the copyright file and the AppStream data.
set(LODREX_MAINTAINER_ADDRESS "maintainers@lodrex.org")
set(LODREX_MAINTAINER "Lodrex maintainers <${LODREX_MAINTAINER_ADDRESS}>")
set(LODREX_HOMEPAGE "https://lodrex.org/")
set(LODREX_APPSTREAM_ID "org.lodrex.lodrex")
set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(staged ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${staged})

# Every program the app/ folder builds is installed: into bin, or where its LODREX_INSTALL_DIR
# property says (relative to the prefix, e.g. lib/lodrex for a helper the user does not call).
# The package strips them all (see CPACK_DEBIAN_DEBUGINFO_PACKAGE below).
get_property(app_targets DIRECTORY ${CMAKE_SOURCE_DIR}/app PROPERTY BUILDSYSTEM_TARGETS)
set(lodrex_programs_in_bin)
foreach(target ${app_targets})
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "EXECUTABLE")
    continue()
  endif()
  get_target_property(dir ${target} LODREX_INSTALL_DIR)
  if(NOT dir)
    set(dir ${CMAKE_INSTALL_BINDIR})
    list(APPEND lodrex_programs_in_bin ${target})
  endif()
  install(TARGETS ${target} RUNTIME DESTINATION ${dir})
endforeach()

install(FILES ${packaging}/lodrex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/lodrex-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME lodrex.xml)
install(FILES ${packaging}/lodrex.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${packaging}/lodrex.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes RENAME application-x-lodrex-project.svg)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lodrex/examples
        FILES_MATCHING PATTERN "*.lodrex")

# AppStream: the software centres' description, with the README's pictures as screenshots.
# The release date is the one of the changelog's newest entry.
file(STRINGS ${packaging}/changelog changelog_lines)
list(GET changelog_lines 0 changelog_head)
string(REGEX MATCH "^lodrex \\(([^)]+)\\)" _ "${changelog_head}")
set(changelog_version ${CMAKE_MATCH_1})
if(NOT changelog_version STREQUAL PROJECT_VERSION)
  message(WARNING "packaging/changelog starts with ${changelog_version}, the program is ${PROJECT_VERSION}: "
                  "add an entry for the new version")
endif()
foreach(line ${changelog_lines})
  if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    list(FIND "Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec" ${CMAKE_MATCH_2} month)
    math(EXPR month "${month} + 1")
    string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
    string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
    set(LODREX_RELEASE_DATE ${year}-${month}-${day})
    break()
  endif()
endforeach()
configure_file(${packaging}/lodrex.metainfo.xml.in ${staged}/${LODREX_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${staged}/${LODREX_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Bash completion: commands and options from the template, the field names of `lodrex new` from the
# project record's field list.
set(record_header ${CMAKE_SOURCE_DIR}/files/project_record.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${record_header})
file(READ ${record_header} record_text)
string(REGEX MATCHALL "v\\(\"[a-z0-9_]+\"" field_calls "${record_text}")
string(REGEX REPLACE "v\\(\"([a-z0-9_]+)\"" "\\1" LODREX_NEW_FIELDS "${field_calls}")
string(REGEX MATCHALL "\n    bool [a-z0-9_]+ = " flag_lines "${record_text}")
string(REGEX REPLACE "\n    bool ([a-z0-9_]+) = " "\\1" LODREX_NEW_FLAG_FIELDS "${flag_lines}")
if(NOT LODREX_NEW_FIELDS OR NOT LODREX_NEW_FLAG_FIELDS)
  message(FATAL_ERROR "no field names found in ${record_header} for the bash completion")
endif()
string(REPLACE ";" " " LODREX_NEW_FIELDS "${LODREX_NEW_FIELDS}")
string(REPLACE ";" " " LODREX_NEW_FLAG_FIELDS "${LODREX_NEW_FLAG_FIELDS}")
configure_file(${packaging}/lodrex.bash-completion.in ${staged}/lodrex @ONLY)
install(FILES ${staged}/lodrex DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# The manual page, made from the program's own help texts (cmake/manpage.cmake) and compressed as
# Debian wants; every other program installed into bin gets it as a link.
add_custom_command(OUTPUT ${staged}/lodrex.1
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:lodrex> -DTEMPLATE=${packaging}/lodrex.1.in
          -DCOMMANDS=calc,new,report,drawings,suggest -DDATE=${LODREX_RELEASE_DATE}
          -DOUTPUT=${staged}/lodrex.1 -P ${CMAKE_SOURCE_DIR}/cmake/manpage.cmake
  DEPENDS lodrex ${packaging}/lodrex.1.in ${CMAKE_SOURCE_DIR}/cmake/manpage.cmake
  COMMENT "Writing the manual page lodrex.1"
  VERBATIM)
add_custom_command(OUTPUT ${staged}/lodrex.1.gz
  COMMAND sh -c "gzip -9n -c lodrex.1 > lodrex.1.gz"
  DEPENDS ${staged}/lodrex.1 WORKING_DIRECTORY ${staged} VERBATIM)
add_custom_target(lodrex_manpage ALL DEPENDS ${staged}/lodrex.1.gz)
install(FILES ${staged}/lodrex.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
foreach(target ${lodrex_programs_in_bin})
  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()
  if(NOT name STREQUAL "lodrex")
    file(CREATE_LINK lodrex.1.gz ${staged}/${name}.1.gz SYMBOLIC)
    install(FILES ${staged}/${name}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()

# Licence, copyright and changelog in the package's documentation folder (a native package:
# changelog.gz).
configure_file(${packaging}/copyright ${staged}/copyright @ONLY)
add_custom_command(OUTPUT ${staged}/changelog.gz
  COMMAND sh -c "gzip -9n -c \"$0\" > changelog.gz" ${packaging}/changelog
  DEPENDS ${packaging}/changelog WORKING_DIRECTORY ${staged} VERBATIM)
add_custom_target(lodrex_changelog ALL DEPENDS ${staged}/changelog.gz)
install(FILES ${staged}/copyright ${staged}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lodrex)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lodrex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Lodrex authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design of bolted timber connections to Eurocode 5")
set(CPACK_PACKAGE_DESCRIPTION "Lodrex designs one bolted connection between two timber members to
Eurocode 5 (EN 1995-1-1): the connection type, sawn or glued laminated
timber, the sections, the bolts and their arrangement, optional
double-sided toothed-plate connectors, the load-duration and service
class, the design load and the angle between the members.

It shows at once the capacity of a bolt with the rope effect, the
connector capacity, the effective number of fasteners, the design
capacity and utilisation, the splitting check and every minimum spacing,
end and edge distance, in Norwegian and English, and prints a two-page
calculation report.

The command line calculates project files (plain text or JSON), writes
new ones from named fields, prints the report as PDF and the drawings
as SVG and PNG without a display, and suggests the bolt arrangements
that pass every check.")
set(CPACK_PACKAGE_CONTACT "${LODREX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LODREX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LODREX_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SVG writer is found by shlibdeps as well; named here so the drawings never lose it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Every ELF file of the package is stripped and its symbols go to lodrex-dbgsym_*.ddeb beside it
# (CPack splits them off itself; CPACK_STRIP_FILES would strip them before it could).
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
include(CPack)
