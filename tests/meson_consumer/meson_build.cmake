# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Builds the Meson consumer against the installed package and runs both of
# its programs. Where Meson is missing it says so, which the test takes as
# skipped.
#
#   cmake -DPREFIX=<install prefix> -DLIBDIR=<its library dir>
#         -DSOURCE=<meson_consumer> -DBUILD=<scratch dir> -DCXX=<compiler>
#         -DCXX_FLAGS=<flags> -DLINK_FLAGS=<flags> -P meson_build.cmake
cmake_minimum_required(VERSION 3.25)

find_program(MESON meson)
if(NOT MESON)
  message("skipped: meson is not installed (Debian package meson)")
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../run.cmake)

file(REMOVE_RECURSE ${BUILD} ${BUILD}.ini)
set(ENV{CXX} ${CXX})
set(ENV{CXXFLAGS} "${CXX_FLAGS}")
set(ENV{LDFLAGS} "${LINK_FLAGS}")
set(ENV{PKG_CONFIG_PATH} ${LIBDIR}/pkgconfig)
# Meson reads the CMake package with the CMake that installed it: an install
# with the module needs CMake 3.28 or later.
file(WRITE ${BUILD}.ini "[binaries]\ncmake = '${CMAKE_COMMAND}'\n")
run(${MESON} setup ${BUILD} ${SOURCE} --native-file ${BUILD}.ini -Dcmake_prefix_path=${PREFIX}
    -Destate_libdir=${LIBDIR} -Dwarning_level=3 -Dwerror=true)
run(${MESON} compile -C ${BUILD})
foreach(program with_pkg_config with_cmake)
  run(${BUILD}/${program})
  message(STATUS "${program}:\n${out}")
endforeach()
