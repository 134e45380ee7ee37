# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Configures the parent project with compile options of its own for every
# target, the library's included, one row of the table below at a time.
# Options that turn RTTI or exceptions off, plain or in a generator
# expression, stop the configure step with the one message that names both;
# an option with a blank in it configures without a word of them; an option
# that the compiler refuses configures with the line that the question is
# open.
#
#   cmake -DSOURCE_DIR=<library> -DPARENT=<integration/parent> -DWORK=<scratch dir>
#         -DGENERATOR=<generator> -DOPTIONS=<configure options>
#         -P check_options.cmake
cmake_minimum_required(VERSION 3.25)

set(off "Estate needs RTTI and exceptions, which this build's compile options turn off \
(-fno-rtti or -fno-exceptions, in CMAKE_CXX_FLAGS or a parent's add_compile_options): \
build the library without them.")
set(open "-- Estate: cannot tell whether RTTI and exceptions are on, since the compiler \
refuses a source with this build's compile options\n")
# An option, and what the configure step says: off, the message that
# stops it; open, the line that the question is open; nothing, neither.
set(rows
    "-fno-rtti|off"
    "-fno-exceptions|off"
    "$<$<COMPILE_LANGUAGE:CXX>:-fno-rtti>|off"
    "-ffile-prefix-map=${WORK}/with space=.|"
    "-fno-such-option|open")

string(REGEX REPLACE "[ \n]+" " " off_said "${off}")
file(REMOVE_RECURSE ${WORK})
set(row_number 0)
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 option)
  list(LENGTH row length)
  set(expected "")
  if(length EQUAL 2)
    list(GET row 1 expected)
  endif()
  math(EXPR row_number "${row_number} + 1")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${PARENT} -B ${WORK}/${row_number} -G ${GENERATOR} ${OPTIONS}
            -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DPARENT_ESTATE_SOURCE=${SOURCE_DIR}
            -DESTATE_MODULE=OFF -DPARENT_COMPILE_OPTIONS=${option}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # CMake folds a long message over several lines.
  string(REGEX REPLACE "[ \n]+" " " said "${err}")
  string(FIND "${said}" "${off_said}" off_at)
  string(FIND "${out}" "${open}" open_at)
  string(REGEX MATCHALL "CMake Error" errors "${err}")
  list(LENGTH errors error_count)
  if(NOT status EQUAL 0)
    set(outcome "another failure")
    if(NOT off_at EQUAL -1 AND error_count EQUAL 1)
      set(outcome off)
    endif()
  elseif(NOT open_at EQUAL -1)
    set(outcome open)
  else()
    set(outcome "")
  endif()
  if(NOT outcome STREQUAL expected)
    message(FATAL_ERROR "with add_compile_options(${option}), the configure step gave status "
                        "${status}, and said:\n${out}${err}")
  endif()
  message(STATUS "add_compile_options(${option}): status ${status}")
endforeach()
file(REMOVE_RECURSE ${WORK})
