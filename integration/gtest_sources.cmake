# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Builds and runs a test of the library in a Release build whose flags for
# that build type alone give std::string another ABI, as -stdlib=libc++ in
# CMAKE_CXX_FLAGS_RELEASE does. The GoogleTest installed, built for the
# default ABI, cannot link there; GoogleTest built from its sources with the
# build's own flags can, so the test links only where the configure step
# took the sources.
#
#   cmake -DSOURCE_DIR=<library> -DWORK=<scratch dir> -DGENERATOR=<generator>
#         -DOPTIONS=<configure options> -P gtest_sources.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/run.cmake)

file(REMOVE_RECURSE ${WORK})
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK} -G ${GENERATOR} ${OPTIONS}
    -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG -D_GLIBCXX_USE_CXX11_ABI=0"
    -DESTATE_BUILD_TESTS=ON -DESTATE_BUILD_DEMO=OFF -DESTATE_BUILD_EXAMPLES=OFF
    -DESTATE_INSTALL=OFF)
# The build runs the test once, to list its cases.
run(${CMAKE_COMMAND} --build ${WORK} --target room_test)
message(STATUS "room_test built and listed its cases")
file(REMOVE_RECURSE ${WORK})
