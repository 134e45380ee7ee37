# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Run by CPack after it made the DEBs (CPACK_POST_BUILD_SCRIPTS), for each
# .deb and .ddeb of CPACK_PACKAGE_FILES:
# - A debug symbols package (.ddeb) lists its files in its md5sums by their
#   paths in CPack's staging folder, which is in the build folder, where
#   the format wants them relative to the root, and holds folders made as
#   the umask has them, and no documents: the paths are written so, the
#   debug files made rw-r--r-- and their folders rwxr-xr-x, its documents'
#   folder made a link to its package's, and both archives written again
#   as CPack writes them (GNU tar's format, sorted, owned by root, dated
#   SOURCE_DATE_EPOCH, gzip without a name or a time).
# - A DEB is an ar archive whose members CPack writes with the modes that
#   the builder's umask gives them. Each is written again by ESTATE_AR in
#   deterministic mode (D), its members in their order: their headers hold
#   mode 0644, owner 0 and time 0, whatever the umask.
set(folder_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                WORLD_EXECUTE)
# SOURCE_DATE_EPOCH where it is set, as CPack reads it; the clock otherwise.
string(TIMESTAMP time "%s" UTC)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.d?deb$")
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

  if(package MATCHES "\\.ddeb$")
    foreach(archive control data)
      set(tree "${work}/${archive}")
      file(MAKE_DIRECTORY "${tree}")
      execute_process(COMMAND "${ESTATE_TAR}" -xzf ../${archive}.tar.gz
                      WORKING_DIRECTORY "${tree}" COMMAND_ERROR_IS_FATAL ANY)
      # CPack makes the folders of the debug files as the umask has them.
      file(CHMOD_RECURSE "${tree}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
           DIRECTORY_PERMISSIONS ${folder_mode})
      if(archive STREQUAL "control")
        file(READ "${tree}/md5sums" sums)
        string(REGEX REPLACE "  [^\n]*/usr/lib/debug/" "  usr/lib/debug/" sums "${sums}")
        file(WRITE "${tree}/md5sums" "${sums}")
        file(STRINGS "${tree}/control" name REGEX "^Package: ")
        string(REGEX REPLACE "^Package: " "" name "${name}")
      else()
        # Its documents are those of the package it has the symbols of,
        # which it depends on, as Debian's own debug packages have them.
        string(REGEX REPLACE "-dbgsym$" "" of "${name}")
        file(MAKE_DIRECTORY "${tree}/usr/share/doc")
        file(CHMOD "${tree}/usr/share" "${tree}/usr/share/doc" DIRECTORY_PERMISSIONS ${folder_mode})
        file(CREATE_LINK "${of}" "${tree}/usr/share/doc/${name}" SYMBOLIC)
      endif()
      file(GLOB entries RELATIVE "${tree}" "${tree}/*")
      list(TRANSFORM entries PREPEND "./")
      execute_process(
        COMMAND "${ESTATE_TAR}" --create --format=gnu --sort=name --owner=0 --group=0
                --numeric-owner "--mtime=@${time}" ${entries}
        COMMAND "${ESTATE_GZIP}" -n -9
        WORKING_DIRECTORY "${tree}"
        OUTPUT_FILE "${work}/${archive}.tar.gz"
        COMMAND_ERROR_IS_FATAL ANY)
      file(REMOVE_RECURSE "${tree}")
    endforeach()
  endif()

  file(REMOVE "${package}")
  execute_process(COMMAND "${ESTATE_AR}" rcD "${package}" ${members}
                  WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${work}")
endforeach()
