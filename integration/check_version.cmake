# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Fails unless the installed header, estate.pc and the CMake package give
# one version, the whole text with its pre-release: the CMake package as
# the header writes it (1.2.0-dev), estate.pc in the form that pkg-config
# orders before the release (1.2.0~dev).
#
#   cmake -DPKG_CONFIG=<pkg-config> -DPREFIX=<prefix> -DLIBDIR=<libdir>
#         -P check_version.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/read_version.cmake)

estate_read_version(${PREFIX}/include/estate/version.h header)

set(ENV{PKG_CONFIG_PATH} ${LIBDIR}/pkgconfig)
run(${PKG_CONFIG} --modversion estate)
string(STRIP "${out}" pc)

# What find_package reads: the package's version file, asked for any version.
set(PACKAGE_FIND_VERSION 0.0.0)
include(${LIBDIR}/cmake/Estate/EstateConfigVersion.cmake)

message(STATUS "header ${header_STRING}, estate.pc ${pc}, CMake package ${PACKAGE_VERSION}")
if(NOT header_PACKAGE STREQUAL pc OR NOT header_STRING STREQUAL PACKAGE_VERSION)
  message(FATAL_ERROR "the versions differ")
endif()
