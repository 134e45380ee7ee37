# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Run by CPack after it made the DEBs (CPACK_POST_BUILD_SCRIPTS), for each
# .deb of CPACK_PACKAGE_FILES. A DEB is an ar archive whose members CPack
# 3.25 writes with the modes that the builder's umask gives them, and no
# setting of CPack changes that. Each is written again by ESTATE_AR in
# deterministic mode (D), its members in their order: their headers hold
# mode 0644, owner 0 and time 0, whatever the umask.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(work "${package}.members")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}")
  execute_process(COMMAND "${ESTATE_AR}" t "${package}" OUTPUT_VARIABLE members
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" members "${members}")
  execute_process(COMMAND "${ESTATE_AR}" x "${package}" WORKING_DIRECTORY "${work}"
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE "${package}")
  execute_process(COMMAND "${ESTATE_AR}" rcD "${package}" ${members}
                  WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${work}")
endforeach()
