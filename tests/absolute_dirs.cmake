# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Builds and installs the library with absolute CMAKE_INSTALL_LIBDIR and
# CMAKE_INSTALL_INCLUDEDIR outside the prefix, as packagers do, then builds
# the consumer from what estate.pc gives.
#
#   cmake <the options of pkg_config_build.cmake but PC_DIR and OUTPUT>
#         -DSOURCE_DIR=<library> -DWORK=<scratch dir> -DGENERATOR=<generator>
#         -DOPTIONS=<configure options> -DSHARED=<0|1> [-DEXE_SUFFIX=<.exe>]
#         -P absolute_dirs.cmake
#
# CMake refuses an installed include directory inside the source tree, which
# holds the presets' build trees, so the package goes to the system's
# temporary directory and is removed once the consumer has run.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

file(REMOVE_RECURSE ${WORK})
set(temporary $ENV{TMPDIR})
if(NOT temporary)
  set(temporary $ENV{TEMP})
endif()
if(NOT temporary)
  set(temporary /tmp)
endif()
string(RANDOM LENGTH 12 tag)
set(outside ${temporary}/estate-absolute-dirs-${tag})
set(libdir ${outside}/libraries/lib64)
set(includedir ${outside}/headers/include)
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK}/build -G ${GENERATOR} ${OPTIONS}
    -DBUILD_SHARED_LIBS=${SHARED} -DESTATE_BUILD_TESTS=OFF -DESTATE_BUILD_DEMO=OFF
    -DCMAKE_INSTALL_PREFIX=${WORK}/prefix -DCMAKE_INSTALL_LIBDIR=${libdir}
    -DCMAKE_INSTALL_INCLUDEDIR=${includedir})
run(${CMAKE_COMMAND} --build ${WORK}/build)
run(${CMAKE_COMMAND} --install ${WORK}/build)

set(PC_DIR ${libdir}/pkgconfig)
set(OUTPUT ${WORK}/consumer${EXE_SUFFIX})
include(${CMAKE_CURRENT_LIST_DIR}/consumer/pkg_config_build.cmake)
file(REMOVE_RECURSE ${outside})
