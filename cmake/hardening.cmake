# Debian's hardening flags for every object of the program: fortified string and memory functions,
# the strong stack protector, format-string errors, and a read-only relocation table resolved at start
# (relro + bindnow). Taken from dpkg-buildflags with all hardening features, without its -g/-O and
# file-prefix flags (the build type chooses those). Off for the sanitizer and fuzzing builds, which
# bring their own instrumentation, and for Debug builds (fortification needs optimisation).
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
set(hardening_default OFF)
if(DPKG_BUILDFLAGS AND NOT LODREX_SANITIZE)
  set(hardening_default ON)
endif()
option(LODREX_HARDENING "Compile and link with Debian's hardening flags (dpkg-buildflags)" ${hardening_default})
if(NOT LODREX_HARDENING)
  return()
endif()
if(NOT DPKG_BUILDFLAGS)
  message(FATAL_ERROR "LODREX_HARDENING needs dpkg-buildflags (dpkg-dev)")
endif()

function(lodrex_buildflags var name)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${DPKG_BUILDFLAGS} --get ${name}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-g$|^-O[0-9s]?$|^-ffile-prefix-map=|^-fdebug-prefix-map=")
  set(${var} ${flags} PARENT_SCOPE)
endfunction()

lodrex_buildflags(hardening_cppflags CPPFLAGS)
lodrex_buildflags(hardening_cxxflags CXXFLAGS)
lodrex_buildflags(hardening_ldflags LDFLAGS)
set(not_debug "$<NOT:$<CONFIG:Debug>>")
foreach(flag ${hardening_cppflags} ${hardening_cxxflags})
  add_compile_options("$<${not_debug}:${flag}>")
endforeach()
foreach(flag ${hardening_ldflags})
  add_link_options("$<${not_debug}:${flag}>")
endforeach()
message(STATUS "Hardening flags: ${hardening_cppflags} ${hardening_cxxflags} ${hardening_ldflags}")
