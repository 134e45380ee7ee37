# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# The installed package: the library and its headers, the CMake package
# Estate (target Estate::estate) and estate.pc for pkg-config.
include(CMakePackageConfigHelpers)

# Besides the header file set, which CMake from 3.23 reads, the include
# directory is a plain usage requirement, for tools that read only that.
target_include_directories(
  estate PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

set(ESTATE_CONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Estate)
install(
  TARGETS estate
  EXPORT EstateTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(
  EXPORT EstateTargets
  NAMESPACE Estate::
  DESTINATION ${ESTATE_CONFIG_DIR})
configure_package_config_file(
  cmake/EstateConfig.cmake.in ${PROJECT_BINARY_DIR}/EstateConfig.cmake
  INSTALL_DESTINATION ${ESTATE_CONFIG_DIR})
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/EstateConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/EstateConfig.cmake
              ${PROJECT_BINARY_DIR}/EstateConfigVersion.cmake
        DESTINATION ${ESTATE_CONFIG_DIR})

# estate.pc finds the prefix from its own place, so the package can be
# moved to any prefix; a directory given as an absolute path stays as given.
file(RELATIVE_PATH ESTATE_PC_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig
     ${CMAKE_INSTALL_PREFIX})
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(ESTATE_PC_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(ESTATE_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
set(ESTATE_PC_CFLAGS "")
if(estate_type STREQUAL "STATIC_LIBRARY")
  set(ESTATE_PC_CFLAGS " -DESTATE_STATIC")
endif()
configure_file(cmake/estate.pc.in ${PROJECT_BINARY_DIR}/estate.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/estate.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# What a user reads first: the licence, the README and the changelog.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md
              ${PROJECT_SOURCE_DIR}/CHANGELOG.md
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/estate)
