# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Configures the project in SOURCE anew in BUILD, builds it and runs its
# tests. The build is `cmake --build`, which runs as many jobs as
# CMAKE_BUILD_PARALLEL_LEVEL says. ctest --build-and-test ignores that
# variable: it builds one job at a time under make, and on every core under
# Ninja.
#
#   cmake -DSOURCE=<project> -DBUILD=<folder> -DGENERATOR=<generator>
#         -DOPTIONS=<configure options> [-DCTEST=<ctest options>]
#         -P build_and_test.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/run.cmake)

file(REMOVE_RECURSE ${BUILD})
run(${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G ${GENERATOR} ${OPTIONS})
run(${CMAKE_COMMAND} --build ${BUILD})
run(${CMAKE_CTEST_COMMAND} --test-dir ${BUILD} --output-on-failure ${CTEST})
message(STATUS "${out}")
