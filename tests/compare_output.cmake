# Runs a program and fails unless it exits with 0 and writes exactly the
# bytes of a file to standard output.
#
#   cmake -DPROGRAM=<program> -DEXPECTED=<file> [-DEMULATOR=<cmd;args>]
#         -P compare_output.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${EMULATOR} ${PROGRAM} OUTPUT_VARIABLE out
                RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} exited with ${status}")
endif()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} wrote:\n${out}\ninstead of:\n${expected}")
endif()
message(STATUS "${PROGRAM} wrote the expected output")
