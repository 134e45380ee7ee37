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
set(estate_program_package estate-demo)
set(CPACK_PACKAGE_NAME estate)
set(CPACK_PACKAGE_VENDOR "The Estate authors")
set(CPACK_PACKAGE_CONTACT "The Estate authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# A development tree's pre-release follows a '~' in the packages' version
# (1.2.0~dev), which dpkg and rpm order before the release itself.
set(CPACK_PACKAGE_VERSION ${estate_version_PACKAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "The Estate library's shared library")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
    "Headers, CMake package, pkg-config file, examples and documents of the Estate library")
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION
    "The demonstration program of the Estate library and its manual page")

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

# Each package carries the licence, where Debian's tools look for it; the
# development package has it among the documents too. Only a package's
# install puts these copies in place.
set(estate_package_of_Runtime ${estate_runtime_package})
set(estate_package_of_Program ${estate_program_package})
foreach(component Runtime Program)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${estate_package_of_${component}}
          RENAME copyright
          COMPONENT ${component}
          EXCLUDE_FROM_ALL)
endforeach()

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${estate_runtime_package})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libestate-dev)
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
    "%define _buildhost reproducible
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1")

include(CPack)
