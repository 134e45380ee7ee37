# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# The install puts in the library and its headers, the CMake package Estate
# (target Estate::estate), and estate.pc for pkg-config.
include(CMakePackageConfigHelpers)

# Besides the header file set, which CMake from 3.23 reads, the include
# directory is a plain usage requirement, for tools that read only that.
target_include_directories(
  estate PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

# The install has three components, split as packages split a library.
# Runtime holds the shared library alone. Development holds the headers, the
# static library or the shared library's link name, the CMake package,
# estate.pc and the documents. Program holds the demonstration and its
# manual page.
set(ESTATE_CONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Estate)
install(
  TARGETS estate
  EXPORT EstateTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime
          NAMELINK_COMPONENT Development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development)
# A static build has no file in Runtime: an install of that component alone
# says so, and where the library is.
if(estate_type STREQUAL "STATIC_LIBRARY")
  install(CODE "message(STATUS \"Estate: a static build installs nothing in the component \"
                               \"Runtime: its library is in Development\")"
          COMPONENT Runtime EXCLUDE_FROM_ALL)
endif()
install(
  EXPORT EstateTargets
  NAMESPACE Estate::
  DESTINATION ${ESTATE_CONFIG_DIR}
  COMPONENT Development)
# Where the module is built, the install puts its interface beside the
# headers, and its static library with targets of their own. The package
# reads those targets only under a CMake that knows modules.
if(ESTATE_HAS_MODULE)
  install(
    TARGETS estate_module
    EXPORT EstateModuleTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
    FILE_SET estate_module DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/estate/module
             COMPONENT Development)
  install(
    EXPORT EstateModuleTargets
    NAMESPACE Estate::
    DESTINATION ${ESTATE_CONFIG_DIR}
    CXX_MODULES_DIRECTORY module
    COMPONENT Development)
endif()
configure_package_config_file(
  cmake/EstateConfig.cmake.in ${PROJECT_BINARY_DIR}/EstateConfig.cmake
  INSTALL_DESTINATION ${ESTATE_CONFIG_DIR})
# The package's version is the whole text, "1.2.0-dev" in a development
# tree; CMake compares versions by their numbers alone.
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/EstateConfigVersion.cmake
  VERSION ${estate_version_STRING}
  COMPATIBILITY SameMajorVersion)
# The package is Estate; find_package(estate), in the spelling of
# pkg-config's and Meson's name, finds the same files.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/estate-config.cmake
     CONTENT "include(\"\${CMAKE_CURRENT_LIST_DIR}/EstateConfig.cmake\")\n" @ONLY)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/estate-config-version.cmake
     CONTENT "include(\"\${CMAKE_CURRENT_LIST_DIR}/EstateConfigVersion.cmake\")\n" @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/EstateConfig.cmake
              ${PROJECT_BINARY_DIR}/EstateConfigVersion.cmake
              ${PROJECT_BINARY_DIR}/estate-config.cmake
              ${PROJECT_BINARY_DIR}/estate-config-version.cmake
        DESTINATION ${ESTATE_CONFIG_DIR}
        COMPONENT Development)

# estate.pc names the prefix that the package is installed into, as it is
# when the install runs (cmake --install --prefix included), so that
# pkg-config sees the system's own directories, /usr/include say, for what
# they are and leaves them out of the flags. The install writes the paths,
# a directory given as an absolute path as given and any other below
# ${prefix}; the configure step writes the rest.
set(ESTATE_PC_CFLAGS "")
if(estate_type STREQUAL "STATIC_LIBRARY")
  set(ESTATE_PC_CFLAGS " -DESTATE_STATIC")
endif()
foreach(path PREFIX LIBDIR INCLUDEDIR)
  set(ESTATE_PC_${path} "@ESTATE_PC_${path}@")
endforeach()
configure_file(cmake/estate.pc.in ${PROJECT_BINARY_DIR}/estate.pc.in @ONLY)
# pkg-config splits the flags at blanks and reads a # as the start of a
# comment: each path has a backslash before each blank, quote, backslash
# and #.
string(CONFIGURE [[
set(ESTATE_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(ESTATE_PC_LIBDIR [==[@CMAKE_INSTALL_LIBDIR@]==])
set(ESTATE_PC_INCLUDEDIR [==[@CMAKE_INSTALL_INCLUDEDIR@]==])
foreach(path PREFIX LIBDIR INCLUDEDIR)
  string(REGEX REPLACE "([ \t\"'#\\])" "\\\\\\1" escaped "${ESTATE_PC_${path}}")
  if(path STREQUAL "PREFIX" OR IS_ABSOLUTE "${ESTATE_PC_${path}}")
    set(ESTATE_PC_${path} "${escaped}")
  else()
    set(ESTATE_PC_${path} "\${prefix}/${escaped}")
  endif()
endforeach()
configure_file([==[@PROJECT_BINARY_DIR@/estate.pc.in]==] [==[@PROJECT_BINARY_DIR@/estate.pc]==] @ONLY)
]] estate_pc_code @ONLY)
install(CODE "${estate_pc_code}" COMPONENT Development)
# CMake skips a file whose time stamp lies within a second of the installed
# one's, as this estate.pc's and that of another kind installed just before
# may. CMAKE_INSTALL_ALWAYS, set in the environment for this file alone,
# has it copied whatever the time stamps say: file(INSTALL) reads it, though
# CMake's documents do not name it, and the test package.second_kind fails
# where it is not read.
install(CODE [[
set(estate_install_always "$ENV{CMAKE_INSTALL_ALWAYS}")
set(ENV{CMAKE_INSTALL_ALWAYS} 1)
]] COMPONENT Development)
install(FILES ${PROJECT_BINARY_DIR}/estate.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT Development)
install(CODE [[set(ENV{CMAKE_INSTALL_ALWAYS} "${estate_install_always}")]]
        COMPONENT Development)

# The documents hold what a user reads first: the README, the changelog and
# the licence, which a distribution that ships licences its own way leaves
# out. The examples that the README names go with them, and so does the API
# reference when it has been built.
set(estate_documents ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
if(ESTATE_INSTALL_LICENSE)
  list(APPEND estate_documents ${PROJECT_SOURCE_DIR}/LICENSE)
endif()
install(FILES ${estate_documents} DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT Development)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
        COMPONENT Development)
