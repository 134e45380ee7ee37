# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# The plain build of a machine with a compiler and CMake alone, GoogleTest
# hidden from it. The configure, build and install of the static library
# succeed, and the configure step says in one line that the tests are
# skipped and what to install. The licence option leaves every copy of the
# licence out. An install of the shared library's component installs
# nothing and says so. Asking for the tests fails with a message that names
# GoogleTest and its Debian package, and asking for formatting tests that
# will not run, or for a way of formatting that does not exist, fails with
# a message that says why.
#
#   cmake -DSOURCE_DIR=<library> -DWORK=<scratch dir> -DGENERATOR=<generator>
#         -DOPTIONS=<configure options> -P plain_build.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/run.cmake)

file(REMOVE_RECURSE ${WORK})
set(no_gtest -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DESTATE_GTEST_SOURCE_DIR=${WORK}/no-googletest)
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK}/build -G ${GENERATOR} ${OPTIONS}
    ${no_gtest} -DBUILD_SHARED_LIBS=OFF)
# One line of the configure step's output says that the tests are skipped
# and names GoogleTest's Debian package.
if(NOT out MATCHES "(^|\n)-- Estate: [^\n]*tests are skipped[^\n]*libgtest-dev[^\n]*\n")
  message(FATAL_ERROR "the configure step did not say in one line that the tests are skipped:\n${out}")
endif()

# refused(<name> <pattern> <option>...) configures in ${WORK}/<name> with the
# options given and fails unless the configure step fails with a message
# that matches the pattern, its lines joined by spaces.
function(refused name pattern)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK}/${name} -G ${GENERATOR}
                          ${OPTIONS} ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \n]+" " " said "${err}")
  if(status EQUAL 0 OR NOT said MATCHES "${pattern}")
    message(FATAL_ERROR "configuring with ${ARGN} gave status ${status}, not the refusal "
                        "\"${pattern}\":\n${err}")
  endif()
endfunction()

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
if(NOT out MATCHES "(^|\n)-- Estate: a static build installs nothing in the component Runtime[^\n]*\n")
  message(FATAL_ERROR "the install of the component Runtime did not say that it is empty:\n${out}")
endif()

refused(asked "GoogleTest \\(Debian package libgtest-dev\\)" ${no_gtest} -DESTATE_BUILD_TESTS=ON)
refused(format_skipped "ESTATE_FORMAT_REQUIRED asks for the std .*none will run: the tests are skipped" ${no_gtest} -DESTATE_FORMAT_REQUIRED=std)
refused(format_off "ESTATE_FORMAT_REQUIRED asks for the fmt .*none will run: the tests are off"
        -DESTATE_BUILD_TESTS=OFF -DESTATE_FORMAT_REQUIRED=fmt)
refused(format_bogus "ESTATE_FORMAT_REQUIRED names bogus, which is no way of formatting"
        -DESTATE_BUILD_TESTS=OFF -DESTATE_FORMAT_REQUIRED=bogus)
file(REMOVE_RECURSE ${WORK})
