# chmlib reads compiled HTML help files. It ships neither a pkg-config file nor a CMake package, so
# its header and library are looked up directly (Debian: libchm-dev).
find_path(CHMLIB_INCLUDE_DIR chm_lib.h)
find_library(CHMLIB_LIBRARY NAMES chm)
if(NOT CHMLIB_INCLUDE_DIR OR NOT CHMLIB_LIBRARY)
  message(FATAL_ERROR "chmlib not found (chm_lib.h and libchm); install libchm-dev")
endif()
if(NOT TARGET chmlib::chmlib)
  add_library(chmlib::chmlib UNKNOWN IMPORTED)
  set_target_properties(chmlib::chmlib PROPERTIES
    IMPORTED_LOCATION "${CHMLIB_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${CHMLIB_INCLUDE_DIR}")
endif()
