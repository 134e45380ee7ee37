# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Runs a program and fails unless it exits with 0 and writes exactly the
# bytes of a file to standard output; else it shows the first line that
# differs, both ways, and the section it is in: the last expected line
# before it that begins with SECTION. A program for
# Windows writes in text mode, each line feed there a carriage return and a
# line feed: CRLF=1 asks for those.
#
#   cmake -DPROGRAM=<program> -DEXPECTED=<file> -DOUTPUT=<scratch file>
#         [-DEMULATOR=<cmd;args>] [-DCRLF=1] [-DSECTION=<text>]
#         -P compare_output.cmake
cmake_minimum_required(VERSION 3.25)

# To a file, which keeps every byte: an output variable drops carriage
# returns.
execute_process(COMMAND ${EMULATOR} ${PROGRAM} OUTPUT_FILE ${OUTPUT}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} exited with ${status}")
endif()
set(wanted ${EXPECTED})
if(CRLF)
  file(READ ${EXPECTED} text)
  string(REPLACE "\n" "\r\n" text "${text}")
  set(wanted ${OUTPUT}.expected)
  file(WRITE ${wanted} "${text}")
endif()
# The number of line ends of a file that are a carriage return and a line
# feed: file(READ) drops the carriage returns from the text it reads.
function(crlf_count file var)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${hex}")
  string(REGEX MATCHALL "0d 0a " ends "${bytes}")
  list(LENGTH ends count)
  set(${var} ${count} PARENT_SCOPE)
endfunction()

file(READ ${OUTPUT} out HEX)
file(READ ${wanted} expected HEX)
if(NOT out STREQUAL expected)
  # The first line that differs, walked without CMake's lists, which would
  # split at a semicolon and join at a bracket.
  file(READ ${OUTPUT} out)
  file(READ ${wanted} expected)
  set(number 1)
  set(section "")
  while(TRUE)
    string(FIND "${out}" "\n" out_end)
    string(FIND "${expected}" "\n" expected_end)
    string(SUBSTRING "${out}" 0 ${out_end} got)
    string(SUBSTRING "${expected}" 0 ${expected_end} wanted_line)
    if(NOT got STREQUAL wanted_line OR out_end EQUAL -1 OR expected_end EQUAL -1)
      break()
    endif()
    string(FIND "${wanted_line}" "${SECTION}" at)
    if(DEFINED SECTION AND at EQUAL 0)
      set(section ", in ${wanted_line}")
    endif()
    math(EXPR out_end "${out_end} + 1")
    math(EXPR expected_end "${expected_end} + 1")
    string(SUBSTRING "${out}" ${out_end} -1 out)
    string(SUBSTRING "${expected}" ${expected_end} -1 expected)
    math(EXPR number "${number} + 1")
  endwhile()
  if(got STREQUAL wanted_line AND out_end EQUAL expected_end)
    crlf_count(${OUTPUT} out_crlf)
    crlf_count(${wanted} expected_crlf)
    message(FATAL_ERROR "${PROGRAM} wrote the lines of ${wanted} in other bytes: ${out_crlf} of "
                        "its line ends are a carriage return and a line feed, against "
                        "${expected_crlf} expected. "
                        "The whole output is in ${OUTPUT}.")
  endif()
  set(got "[${got}]")
  set(wanted_line "[${wanted_line}]")
  if(out_end EQUAL -1 AND NOT expected_end EQUAL -1)
    string(APPEND got " and no line end: the output ends there")
  elseif(expected_end EQUAL -1 AND NOT out_end EQUAL -1)
    string(APPEND wanted_line " and no line end: the expected output ends there")
  endif()
  # Indented, so that CMake prints the lines as they are.
  message(FATAL_ERROR "${PROGRAM} wrote other output than ${wanted}, first at line "
                      "${number}${section}:\n    expected: ${wanted_line}\n"
                      "    written:  ${got}\nThe whole output is in ${OUTPUT}.")
endif()
message(STATUS "${PROGRAM} wrote the expected output")
