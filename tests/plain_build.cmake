# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# The plain build of a machine with a compiler and CMake alone, GoogleTest
# hidden from it: configure, build and install succeed, the configure step
# says in one line that the tests are skipped and what to install, and
# asking for the tests fails with a message that names GoogleTest and its
# Debian package.
#
#   cmake -DSOURCE_DIR=<library> -DWORK=<scratch dir> -DGENERATOR=<generator>
#         -DOPTIONS=<configure options> -P plain_build.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

file(REMOVE_RECURSE ${WORK})
set(no_gtest -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK}/build -G ${GENERATOR} ${OPTIONS}
    ${no_gtest})
set(skipped "-- Estate: the tests are skipped: install GoogleTest (Debian package libgtest-dev) to build them.\n")
string(FIND "${out}" "${skipped}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the configure step did not say \"${skipped}\":\n${out}")
endif()
run(${CMAKE_COMMAND} --build ${WORK}/build)
run(${CMAKE_COMMAND} --install ${WORK}/build --prefix ${WORK}/prefix)
if(NOT EXISTS ${WORK}/prefix/include/estate/domain/house.h)
  message(FATAL_ERROR "the install holds no headers")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK}/asked -G ${GENERATOR} ${OPTIONS}
          ${no_gtest} -DESTATE_BUILD_TESTS=ON
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX REPLACE "[ \n]+" " " said "${err}")
if(status EQUAL 0 OR NOT said MATCHES "GoogleTest \\(Debian package libgtest-dev\\)")
  message(FATAL_ERROR "asking for the tests without GoogleTest gave status ${status}:\n${err}")
endif()
message(STATUS "${skipped}")
file(REMOVE_RECURSE ${WORK})
