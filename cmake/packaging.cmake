# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Binary packages of an install, by CPack, split as distributions split a
# library: the shared library in a package named after its SONAME
# (libestate1), so that the next major version's can be installed beside
# it; the development files in a package that requires exactly that
# version of it; and the program with its manual page in a package of its
# own that needs the library. Of a static build only the last two are
# made, and the program needs nothing. `cpack -G DEB` and `cpack -G RPM` in
# a build folder write them there.
set(estate_runtime_package libestate${PROJECT_VERSION_MAJOR})
set(estate_development_package libestate-dev)
set(estate_program_package estate-demo)
set(CPACK_PACKAGE_NAME estate)
set(CPACK_PACKAGE_VENDOR "The Estate authors")
# Whoever ships the packages maintains them: the contact (a name and an
# address, as both formats want it) and the homepage are theirs to set.
set(ESTATE_PACKAGE_CONTACT "The Estate authors <estate@example.org>"
    CACHE STRING "The packages' maintainer, \"Name <address>\"")
set(ESTATE_PACKAGE_HOMEPAGE "https://example.org/estate"
    CACHE STRING "The packages' homepage")
set(CPACK_PACKAGE_CONTACT "${ESTATE_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ESTATE_PACKAGE_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# A development tree's pre-release follows a '~' in the packages' version
# (1.2.0~dev), which dpkg and rpm order before the release itself.
set(CPACK_PACKAGE_VERSION ${estate_version_PACKAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Each package's synopsis, and what it holds in lines of up to 80
# characters.
set(estate_about "Estate is a C++17 library of domain classes (a date with time of day, a
room, a cash office, a house of rooms and an error object) behind one
abstract object protocol.")
set(estate_Runtime_summary "C++17 domain classes behind one object protocol: the library")
set(estate_Runtime_description "${estate_about}
This package holds the shared library.")
set(estate_Development_summary "C++17 domain classes behind one object protocol: development")
set(estate_Development_description "${estate_about}
This package holds the headers, the CMake package, the pkg-config file,
the examples and the documents, for building programs with the library.")
set(estate_Program_summary "Demonstration program of the Estate library")
set(estate_Program_description "${estate_about}
This package holds estate_demo, a console program that builds a house of
rooms with the library and prints it, and its manual page.")
foreach(component Runtime Development Program)
  string(TOUPPER ${component} upper)
  set(CPACK_COMPONENT_${upper}_DESCRIPTION "${estate_${component}_description}")
  set(CPACK_DEBIAN_${upper}_DESCRIPTION
      "${estate_${component}_summary}\n${estate_${component}_description}")
  set(CPACK_RPM_${upper}_PACKAGE_SUMMARY "${estate_${component}_summary}")
  set(CPACK_RPM_${upper}_PACKAGE_DESCRIPTION "${estate_${component}_description}")
endforeach()

set(CPACK_COMPONENTS_ALL Development)
if(estate_type STREQUAL "SHARED_LIBRARY")
  list(APPEND CPACK_COMPONENTS_ALL Runtime)
  set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS Runtime)
endif()
if(ESTATE_BUILD_DEMO)
  list(APPEND CPACK_COMPONENTS_ALL Program)
  if(estate_type STREQUAL "SHARED_LIBRARY")
    set(CPACK_COMPONENT_PROGRAM_DEPENDS Runtime)
  endif()
endif()

# Each package carries, where Debian's tools look for them, the licence as
# its copyright file and a changelog in Debian's form, compressed without
# a name or a time (written as the component is installed,
# package_changelog.cmake.in says how); the development package has the licence and the changelog
# itself among the documents too. A package's install puts these copies in
# place, as does an install of one component, but not a plain install;
# ESTATE_INSTALL_LICENSE=OFF leaves out the copyright files with the rest.
# A package that the build does not make (the library's, of a static
# build) has none.
set(estate_package_of_Runtime ${estate_runtime_package})
set(estate_package_of_Development ${estate_development_package})
set(estate_package_of_Program ${estate_program_package})
set(ESTATE_PACKAGE_CHANGELOG_TEXT ${PROJECT_BINARY_DIR}/package/changelog)
set(ESTATE_PACKAGE_CHANGELOG ${ESTATE_PACKAGE_CHANGELOG_TEXT}.gz)
configure_file(cmake/package_changelog.cmake.in package_changelog.cmake @ONLY)
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  set(folder ${CMAKE_INSTALL_DATAROOTDIR}/doc/${estate_package_of_${component}})
  install(SCRIPT ${PROJECT_BINARY_DIR}/package_changelog.cmake COMPONENT ${component}
          EXCLUDE_FROM_ALL)
  install(FILES ${ESTATE_PACKAGE_CHANGELOG} DESTINATION ${folder} COMPONENT ${component}
          EXCLUDE_FROM_ALL)
  if(ESTATE_INSTALL_LICENSE)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${folder} RENAME copyright
            COMPONENT ${component} EXCLUDE_FROM_ALL)
    # RPM marks the licence as one.
    string(TOUPPER ${component} upper)
    set(CPACK_RPM_${upper}_USER_FILELIST
        "%license ${CPACK_PACKAGING_INSTALL_PREFIX}/${folder}/copyright")
  endif()
endforeach()

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${estate_runtime_package})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${estate_development_package})
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME ${estate_program_package})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION misc)
# The development package and the program depend on exactly this version
# of the library (component dependencies become "(= version)"), and on the
# system's libraries that dpkg-shlibdeps finds; the library's package says
# by a shlibs file which version of it a program built elsewhere needs.
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# The library's package has the loader's cache updated by dpkg's ldconfig
# trigger, once for all the packages installed, and has no scripts. CPack
# writes a postinst and a postrm that call ldconfig themselves unless these
# files name scripts of their own; it names two that do not exist, which
# CPack leaves out.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/cmake/deb/triggers ${PROJECT_BINARY_DIR}/no-script/postinst
    ${PROJECT_BINARY_DIR}/no-script/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ESTATE_PACKAGE_HOMEPAGE}")
# The binaries are stripped; the DEBs' debug information, where the build
# has it (-g in its flags), goes into packages of its own (-dbgsym). The
# RPMs are stripped alone (package_generators.cmake.in says why).
string(TOUPPER "${CMAKE_BUILD_TYPE}" estate_config)
if(" ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${estate_config}} " MATCHES " -g[0-9]? ")
  set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
else()
  set(CPACK_STRIP_FILES ON)
endif()
# dpkg-shlibdeps runs in each package's staging folder: the program's finds
# the library in the library package's folder beside it.
set(estate_packaged_libdir ${CMAKE_INSTALL_LIBDIR})
if(NOT IS_ABSOLUTE "${estate_packaged_libdir}")
  set(estate_packaged_libdir ${CPACK_PACKAGING_INSTALL_PREFIX}/${estate_packaged_libdir})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ../Runtime${estate_packaged_libdir})

set(CPACK_RPM_COMPONENT_INSTALL ON)
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_RUNTIME_PACKAGE_NAME ${estate_runtime_package})
set(CPACK_RPM_DEVELOPMENT_PACKAGE_NAME estate-devel)
set(CPACK_RPM_PROGRAM_PACKAGE_NAME ${estate_program_package})
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_URL "${ESTATE_PACKAGE_HOMEPAGE}")
# The files follow no other prefix: estate.pc, the CMake package and the
# manual page name this one.
set(CPACK_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_RUNTIME_PACKAGE_GROUP "System/Libraries")
set(CPACK_RPM_DEVELOPMENT_PACKAGE_GROUP "Development/Libraries")
set(CPACK_RPM_PROGRAM_PACKAGE_GROUP "Applications/System")
# CPack's RPMs carry no component dependencies: the development package
# names the library's package and version itself. The program's need of
# libestate.so.1 is found by rpmbuild from the program.
if(estate_type STREQUAL "SHARED_LIBRARY")
  set(CPACK_RPM_DEVELOPMENT_PACKAGE_REQUIRES
      "${estate_runtime_package} = ${CPACK_PACKAGE_VERSION}")
endif()
# A package owns its own folders, not those that the system's packages own.
list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
     ${estate_packaged_libdir} ${estate_packaged_libdir}/cmake
     ${estate_packaged_libdir}/pkgconfig /usr/share/man /usr/share/man/man1)
# The same sources and SOURCE_DATE_EPOCH give the same bytes: the build
# time and host and every file's time are taken from SOURCE_DATE_EPOCH,
# when it is set, not from the clock and the machine.
set(CPACK_RPM_SPEC_MORE_DEFINE
    "%define packager ${ESTATE_PACKAGE_CONTACT}
%define _buildhost reproducible
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1")

# What CPack reads as it runs, generator by generator.
find_program(ESTATE_TAR tar)
if(NOT ESTATE_GZIP OR NOT ESTATE_TAR OR NOT CMAKE_AR)
  message(FATAL_ERROR "the packages need gzip, tar and ar, which were not all found")
endif()
configure_file(cmake/package_generators.cmake.in package_generators.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/package_generators.cmake)

include(CPack)
