# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Checks the program's manual page with groff, which must find nothing to
# warn about, or with lexgrog, which must read its NAME line, as man-db's
# mandb does. Where the tool is missing, says so and does nothing.
#
#   cmake -DTOOL=<groff|lexgrog> -DPAGE=<page> -P check_manual.cmake

cmake_minimum_required(VERSION 3.25)

set(package_of_groff groff)
set(package_of_lexgrog man-db)
find_program(tool NAMES ${TOOL})
if(NOT tool)
  message(STATUS "skipped: ${TOOL} is not installed (Debian package ${package_of_${TOOL}})")
  return()
endif()

if(TOOL STREQUAL "groff")
  execute_process(COMMAND ${tool} -man -ww -z ${PAGE} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    message(FATAL_ERROR "groff -man -ww -z ${PAGE} (status ${status}):\n${out}${err}")
  endif()
  message(STATUS "groff finds nothing to warn about in ${PAGE}")
else()
  execute_process(COMMAND ${tool} ${PAGE} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT out MATCHES ": \"estate_demo - [^\n]+\"\n$")
    message(FATAL_ERROR "lexgrog reads no NAME line in ${PAGE} (status ${status}):\n${out}${err}")
  endif()
  message(STATUS "lexgrog reads ${out}")
endif()
