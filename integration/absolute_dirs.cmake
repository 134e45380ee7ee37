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
# CMake refuses an installed include directory inside the source tree of
# the build that installs it, and the presets' build trees lie inside the
# source tree: so the library is built from a copy of its sources in the
# scratch folder, and the directories lie beside that copy, inside this
# build tree. Nothing is left outside it, whatever the outcome.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/folders.cmake)

file(REMOVE_RECURSE ${WORK})
# What a build without tests reads and installs (the program's folder, which
# it leaves alone, comes with the product's); no build folder, which may lie
# in the sources.
foreach(entry CMakeLists.txt LICENSE README.md CHANGELOG.md cmake ${estate_product_folders}
              examples)
  file(COPY ${SOURCE_DIR}/${entry} DESTINATION ${WORK}/source)
endforeach()
set(libdir ${WORK}/outside/libraries/lib64)
set(includedir ${WORK}/outside/headers/include)
run(${CMAKE_COMMAND} -S ${WORK}/source -B ${WORK}/build -G ${GENERATOR} ${OPTIONS}
    -DBUILD_SHARED_LIBS=${SHARED} -DESTATE_BUILD_TESTS=OFF -DESTATE_BUILD_DEMO=OFF
    -DCMAKE_INSTALL_PREFIX=${WORK}/prefix -DCMAKE_INSTALL_LIBDIR=${libdir}
    -DCMAKE_INSTALL_INCLUDEDIR=${includedir})
run(${CMAKE_COMMAND} --build ${WORK}/build)
run(${CMAKE_COMMAND} --install ${WORK}/build)

set(PC_DIR ${libdir}/pkgconfig)
set(OUTPUT ${WORK}/consumer${EXE_SUFFIX})
include(${CMAKE_CURRENT_LIST_DIR}/consumer/pkg_config_build.cmake)
