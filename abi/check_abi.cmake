# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Compares the shared library with its ABI baseline. abidiff's status has
# bits: 4 for any change, and 8 as well for one it knows to break. Pure
# additions are left out (--no-added-syms), so any status but 0 fails: a
# member added to a class, for one, gives 4 alone. The suppressions leave
# out what was never API: the standard library's template code that 1.0.0
# exported (standard_library.suppr says why).
#
#   cmake -DABIDIFF=<abidiff> -DBASELINE=<abi> -DLIBRARY=<lib>
#         -DHEADERS=<--headers-dir;dir;...> -DSUPPRESSIONS=<file>
#         -P check_abi.cmake

cmake_minimum_required(VERSION 3.25)

# The baseline's headers are the library's: the same folders for both.
string(REPLACE "--headers-dir" "--headers-dir2" headers2 "${HEADERS}")
execute_process(
  COMMAND ${ABIDIFF} --suppressions ${SUPPRESSIONS} --no-added-syms --drop-private-types
          ${headers2} ${BASELINE} ${LIBRARY}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE report
  ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the ABI of ${LIBRARY} differs from ${BASELINE} "
                      "(abidiff status ${status}):\n${report}")
endif()
message(STATUS "the ABI of ${LIBRARY} keeps ${BASELINE}")
