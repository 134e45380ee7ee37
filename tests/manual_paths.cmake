# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Checks the SEE ALSO section of the installed manual page whole: it names
# the documents' folder of the prefix that the install used, DOCDIR. A
# page compressed by gzip (<page>.gz) is read through GZIP.
#
#   cmake -DPAGE=<installed page> -DDOCDIR=<folder> [-DGZIP=<gzip>]
#         -P manual_paths.cmake

cmake_minimum_required(VERSION 3.25)

if(PAGE MATCHES "\\.gz$")
  execute_process(COMMAND ${GZIP} -dc ${PAGE} OUTPUT_VARIABLE page COMMAND_ERROR_IS_FATAL ANY)
else()
  file(READ ${PAGE} page)
endif()
string(FIND "${page}" ".SH SEE ALSO\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no SEE ALSO section")
endif()
string(SUBSTRING "${page}" ${at} -1 section)
set(expected
    ".SH SEE ALSO
The library's README and changelog, installed with its development files in
.IR ${DOCDIR} ,
and its API reference, in
.I ${DOCDIR}/html
where it was built and installed with them.
")
if(NOT section STREQUAL expected)
  message(FATAL_ERROR "${PAGE}: the SEE ALSO section reads\n${section}\nnot\n${expected}")
endif()
message(STATUS "${PAGE} names ${DOCDIR}")
