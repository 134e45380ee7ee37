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

file(REMOVE_RECURSE ${BUILD})
set(ENV{CXX} ${CXX})
set(ENV{CXXFLAGS} "${CXX_FLAGS}")
set(ENV{LDFLAGS} "${LINK_FLAGS}")
set(ENV{PKG_CONFIG_PATH} ${LIBDIR}/pkgconfig)
run(${MESON} setup ${BUILD} ${SOURCE} -Dcmake_prefix_path=${PREFIX} -Destate_libdir=${LIBDIR}
    -Dwarning_level=3 -Dwerror=true)
run(${MESON} compile -C ${BUILD})
foreach(program with_pkg_config with_cmake)
  run(${BUILD}/${program})
  message(STATUS "${program}:\n${out}")
endforeach()
