# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# estate_read_version(<header> <variable>) sets <variable> to the numbers
# "major.minor.patch" that the header estate/version.h defines, and
# <variable>_STRING to the whole version, with its pre-release, as
# ESTATE_VERSION_STRING has it ("1.2.0-dev", or "1.2.0" in the release),
# and <variable>_PACKAGE to the form that dpkg, rpm and pkg-config order
# before the release, the pre-release after a '~' ("1.2.0~dev").
# The build takes the project's version from it; the tests compare the
# installed header with the packages by it.
include_guard(GLOBAL)

function(estate_read_version header variable)
  file(STRINGS ${header} lines REGEX "^#define ESTATE_VERSION_(MAJOR|MINOR|PATCH|PRERELEASE) ")
  set(parts "")
  foreach(part MAJOR MINOR PATCH)
    if(NOT lines MATCHES "ESTATE_VERSION_${part} ([0-9]+)")
      message(FATAL_ERROR "${header} defines no ESTATE_VERSION_${part}")
    endif()
    list(APPEND parts ${CMAKE_MATCH_1})
  endforeach()
  # SemVer's pre-release: '-' and dot-separated identifiers. The headers of
  # releases before 1.2.0 define none.
  set(prerelease "")
  if(lines MATCHES "ESTATE_VERSION_PRERELEASE ")
    if(NOT lines MATCHES "ESTATE_VERSION_PRERELEASE \"((-[0-9A-Za-z-]+(\\.[0-9A-Za-z-]+)*)?)\"")
      message(FATAL_ERROR "${header}: ESTATE_VERSION_PRERELEASE is neither \"\" nor \"-<pre-release>\"")
    endif()
    set(prerelease ${CMAKE_MATCH_1})
  endif()
  list(JOIN parts "." version)
  set(${variable} ${version} PARENT_SCOPE)
  set(${variable}_STRING ${version}${prerelease} PARENT_SCOPE)
  string(REGEX REPLACE "^-" "~" prerelease "${prerelease}")
  set(${variable}_PACKAGE ${version}${prerelease} PARENT_SCOPE)
endfunction()
