# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Runs a program and fails unless it exits with 0 and writes exactly the
# bytes of a file to standard output. A program for Windows writes in text
# mode, each line feed there a carriage return and a line feed: CRLF=1 asks
# for those.
#
#   cmake -DPROGRAM=<program> -DEXPECTED=<file> -DOUTPUT=<scratch file>
#         [-DEMULATOR=<cmd;args>] [-DCRLF=1] -P compare_output.cmake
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
file(READ ${OUTPUT} out HEX)
file(READ ${wanted} expected HEX)
if(NOT out STREQUAL expected)
  file(READ ${OUTPUT} text)
  message(FATAL_ERROR "${PROGRAM} wrote, in hexadecimal:\n${out}\ninstead of:\n"
                      "${expected}\nAs text:\n${text}")
endif()
message(STATUS "${PROGRAM} wrote the expected output")
