# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# estate_read_version(<header> <variable>) sets <variable> to the version
# "major.minor.patch" that the header estate/version.h defines. The build
# takes the project's version from it; the tests compare the installed
# header with the packages by it.
include_guard(GLOBAL)

function(estate_read_version header variable)
  file(STRINGS ${header} lines REGEX "^#define ESTATE_VERSION_(MAJOR|MINOR|PATCH) ")
  set(parts "")
  foreach(part MAJOR MINOR PATCH)
    if(NOT lines MATCHES "ESTATE_VERSION_${part} ([0-9]+)")
      message(FATAL_ERROR "${header} defines no ESTATE_VERSION_${part}")
    endif()
    list(APPEND parts ${CMAKE_MATCH_1})
  endforeach()
  list(JOIN parts "." version)
  set(${variable} ${version} PARENT_SCOPE)
endfunction()
