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
file(STRINGS ${WORK}/fuzz.log lines)
if(NOT status EQUAL 0)
  list(LENGTH lines count)
  set(first 0)
  if(count GREATER 60)
    math(EXPR first "${count} - 60")
  endif()
  list(SUBLIST lines ${first} -1 tail)
  list(JOIN tail "\n" tail)
  message(FATAL_ERROR "the fuzzer failed (${status}); ${WORK}/fuzz.log ends:\n${tail}")
endif()
list(FILTER lines INCLUDE REGEX "^(Done|stat::)")
if(NOT lines)
  message(FATAL_ERROR "the fuzzer printed no final statistics: see ${WORK}/fuzz.log")
endif()
list(JOIN lines "\n" stats)
message("${stats}")
