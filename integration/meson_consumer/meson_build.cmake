# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Builds the Meson consumer against the installed package and runs both of
# its programs. Where Meson is missing it says so, which the test takes as
# skipped.
#
#   cmake -DPREFIX=<install prefix> -DLIBDIR=<its library dir>
#         -DSOURCE=<meson_consumer> -DBUILD=<scratch dir>
#         <estate_child_options()> -P meson_build.cmake
cmake_minimum_required(VERSION 3.25)

find_program(MESON meson)
if(NOT MESON)
  message("skipped: meson is not installed (Debian package meson)")
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/child_build.cmake)

file(REMOVE_RECURSE ${BUILD} ${BUILD}.ini)
estate_child_flags(cxx_flags link_flags)
list(JOIN cxx_flags " " cxx_flags)
list(JOIN link_flags " " link_flags)
set(ENV{CXX} ${CMAKE_CXX_COMPILER})
set(ENV{CXXFLAGS} "${cxx_flags}")
set(ENV{LDFLAGS} "${link_flags}")
set(ENV{PKG_CONFIG_PATH} ${LIBDIR}/pkgconfig)
# Meson reads the CMake package with the CMake that installed it: an install
# with the module needs CMake 3.28 or later.
file(WRITE ${BUILD}.ini "[binaries]\ncmake = '${CMAKE_COMMAND}'\n")
run(${MESON} setup ${BUILD} ${SOURCE} --native-file ${BUILD}.ini -Dcmake_prefix_path=${PREFIX}
    -Destate_libdir=${LIBDIR} -Dwarning_level=3 -Dwerror=true)
# As many jobs as CMAKE_BUILD_PARALLEL_LEVEL says, as every build runs.
set(jobs "")
if(DEFINED ENV{CMAKE_BUILD_PARALLEL_LEVEL})
  set(jobs -j $ENV{CMAKE_BUILD_PARALLEL_LEVEL})
endif()
run(${MESON} compile -C ${BUILD} ${jobs})
foreach(program with_pkg_config with_cmake)
  run(${BUILD}/${program})
  message(STATUS "${program}:\n${out}")
endforeach()
