# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Fuzzes for SECONDS from the corpus SEEDS, with a fixed seed, into a new
# corpus in WORK, where libFuzzer's log and any crashing input stay. Fails,
# with the log's end, when the fuzzer finds a fault; otherwise prints its
# final statistics.
#
#   cmake -DFUZZER=<fuzzer> -DSECONDS=<n> -DSEEDS=<corpus> -DWORK=<folder>
#         -P bounded_run.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -seed=1 -print_final_stats=1
          -artifact_prefix=${WORK}/ ${WORK}/corpus ${SEEDS}
  OUTPUT_FILE ${WORK}/fuzz.log
  ERROR_FILE ${WORK}/fuzz.log
  RESULT_VARIABLE status)
# The log is read as one text: its lines, which quote inputs, may hold the
# brackets that would join the items of a CMake list.
file(READ ${WORK}/fuzz.log log)
if(NOT status EQUAL 0)
  # The last 60 lines: the text up to the 61st line end from the end is cut.
  set(head "${log}")
  foreach(line RANGE 60)
    string(FIND "${head}" "\n" at REVERSE)
    if(at EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${head}" 0 ${at} head)
  endforeach()
  string(LENGTH "${head}" cut)
  string(SUBSTRING "${log}" ${cut} -1 tail)
  message(FATAL_ERROR "the fuzzer failed (${status}); ${WORK}/fuzz.log ends:${tail}")
endif()
string(REGEX MATCHALL "\n(Done|stat::)[^\n]*" stats "\n${log}")
if(NOT stats)
  message(FATAL_ERROR "the fuzzer printed no final statistics: see ${WORK}/fuzz.log")
endif()
string(REPLACE ";" "" stats "${stats}")
string(STRIP "${stats}" stats)
message("${stats}")
