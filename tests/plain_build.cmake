# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# The plain build of a machine with a compiler and CMake alone, GoogleTest
# hidden from it: configure, build and install of the static library
# succeed, the configure step says in one line that the tests are skipped
# and what to install, the licence option leaves every copy of the licence
# out, an install of the shared library's component installs nothing and
# says so, and asking for the tests fails with a message that names
# GoogleTest and its Debian package; the same for the sources where the
# GoogleTest installed is one that this build cannot link with.
#
#   cmake -DSOURCE_DIR=<library> -DWORK=<scratch dir> -DGENERATOR=<generator>
#         -DOPTIONS=<configure options> -P plain_build.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

file(REMOVE_RECURSE ${WORK})
set(no_gtest -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DESTATE_GTEST_SOURCE_DIR=${WORK}/no-googletest)
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK}/build -G ${GENERATOR} ${OPTIONS}
    ${no_gtest} -DBUILD_SHARED_LIBS=OFF)
set(skipped "-- Estate: the tests are skipped: install GoogleTest (Debian package libgtest-dev) to build them.\n")
string(FIND "${out}" "${skipped}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the configure step did not say \"${skipped}\":\n${out}")
endif()

# A GoogleTest installed that this build's programs do not link with, as
# one built for another standard library, here an empty archive, and no
# sources: the tests are skipped in one line that names the sources and
# why, and asking for them fails with that line's words.
set(unfit ${WORK}/unfit-googletest)
file(WRITE ${unfit}/libgtest.a "!<arch>\n")
file(WRITE ${unfit}/GTestConfig.cmake [[
foreach(name gtest gtest_main)
  add_library(GTest::${name} STATIC IMPORTED)
  set_target_properties(GTest::${name} PROPERTIES IMPORTED_LOCATION ${CMAKE_CURRENT_LIST_DIR}/libgtest.a)
endforeach()
]])
set(unfit_gtest -DGTest_DIR=${unfit} -DESTATE_GTEST_SOURCE_DIR=${WORK}/no-googletest)
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK}/unfit -G ${GENERATOR} ${OPTIONS} ${unfit_gtest})
set(unfit_skipped "-- Estate: the tests are skipped: install GoogleTest's sources (Debian package \
libgtest-dev, or name their folder in ESTATE_GTEST_SOURCE_DIR) to build them (the GoogleTest \
installed does not link with this build).\n")
string(FIND "${out}" "${unfit_skipped}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "with an unfit GoogleTest, the configure step did not say \"${unfit_skipped}\":\n${out}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK}/unfit-asked -G ${GENERATOR} ${OPTIONS}
          ${unfit_gtest} -DESTATE_BUILD_TESTS=ON
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX REPLACE "[ \n]+" " " said "${err}")
if(status EQUAL 0 OR NOT said MATCHES "GoogleTest's sources \\(Debian package libgtest-dev.*\
does not link with this build")
  message(FATAL_ERROR "asking for the tests with an unfit GoogleTest gave status ${status}:\n${err}")
endif()

run(${CMAKE_COMMAND} --build ${WORK}/build)
run(${CMAKE_COMMAND} --install ${WORK}/build --prefix ${WORK}/prefix)
if(NOT EXISTS ${WORK}/prefix/include/estate/domain/house.h)
  message(FATAL_ERROR "the install holds no headers")
endif()

# The files of a plain install and of an install of each component into
# `prefix` that hold the licence's text.
function(licence_copies prefix var)
  run(${CMAKE_COMMAND} --install ${WORK}/build --prefix ${prefix})
  foreach(component Runtime Development Program)
    run(${CMAKE_COMMAND} --install ${WORK}/build --prefix ${prefix} --component ${component})
  endforeach()
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
  set(copies "")
  foreach(file IN LISTS files)
    file(STRINGS ${prefix}/${file} granted REGEX "Permission is hereby granted")
    if(granted)
      list(APPEND copies ${file})
    endif()
  endforeach()
  set(${var} "${copies}" PARENT_SCOPE)
endfunction()

# The licence is installed with the documents and, where the sources have
# the packages' folder, as each package's copyright file, unless
# ESTATE_INSTALL_LICENSE=OFF leaves out every copy.
licence_copies(${WORK}/licensed licensed)
set(packaged OFF)
if(IS_DIRECTORY ${SOURCE_DIR}/packaging)
  set(packaged ON)
endif()
if(NOT "share/doc/estate/LICENSE" IN_LIST licensed OR (packaged AND NOT licensed MATCHES "/copyright"))
  message(FATAL_ERROR "the install's licence copies are: ${licensed}")
endif()
run(${CMAKE_COMMAND} -DESTATE_INSTALL_LICENSE=OFF ${WORK}/build)
licence_copies(${WORK}/unlicensed unlicensed)
if(unlicensed)
  message(FATAL_ERROR "with ESTATE_INSTALL_LICENSE=OFF, the install holds the licence: ${unlicensed}")
endif()
message(STATUS "licence copies: ${licensed}; with ESTATE_INSTALL_LICENSE=OFF none")

# A static build has no shared library, and an install of its component
# installs nothing and says so.
run(${CMAKE_COMMAND} --install ${WORK}/build --prefix ${WORK}/runtime --component Runtime)
file(GLOB_RECURSE runtime_files LIST_DIRECTORIES false RELATIVE ${WORK}/runtime
     ${WORK}/runtime/*)
if(runtime_files)
  message(FATAL_ERROR "a static build's install of the component Runtime holds: ${runtime_files}")
endif()
set(empty "-- Estate: a static build installs nothing in the component Runtime: its library is in Development\n")
string(FIND "${out}" "${empty}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the install of the component Runtime did not say \"${empty}\":\n${out}")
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
