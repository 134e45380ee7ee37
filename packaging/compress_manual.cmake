# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Run by CPack once it has installed the components into its staging
# folder, before it makes the packages (CPACK_PRE_BUILD_SCRIPTS): the
# install writes the manual pages plain, as upstream installs them, and a
# package holds them compressed, as Debian's policy and rpmlint want,
# without a name or a time.
file(GLOB_RECURSE pages "${CPACK_TEMPORARY_DIRECTORY}/*")
list(FILTER pages INCLUDE REGEX "/share/man/man[1-9]/[^/]+\\.[1-9]$")
foreach(page IN LISTS pages)
  execute_process(COMMAND "${ESTATE_GZIP}" -n -9 -f "${page}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
