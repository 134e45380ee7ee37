# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Writes the source tarball of the commit checked out, and its checksum:
# <OUTPUT>/estate-<VERSION>.tar.gz holds the files git tracks at that commit,
# under estate-<VERSION>/, and <OUTPUT>/SHA256SUMS its SHA-256 for
# `sha256sum -c`. git archive writes the files in a fixed order, owned by
# root, with the commit's time, and gzip -n leaves out a name and a time:
# the same commit gives the same bytes.
#
#   cmake -DGIT=<git> -DSOURCE_DIR=<tree> -DOUTPUT=<folder> -DVERSION=<x.y.z>
#         -P release.cmake

cmake_minimum_required(VERSION 3.25)

set(name estate-${VERSION})
set(tarball ${OUTPUT}/${name}.tar.gz)
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(
  COMMAND ${GIT} -C ${SOURCE_DIR} archive --format=tar --prefix=${name}/ HEAD
  COMMAND gzip -n -9
  OUTPUT_FILE ${tarball}
  RESULTS_VARIABLE statuses)
if(NOT statuses STREQUAL "0;0")
  file(REMOVE ${tarball})
  message(FATAL_ERROR "git archive | gzip failed (${statuses})")
endif()
file(SHA256 ${tarball} sum)
file(WRITE ${OUTPUT}/SHA256SUMS "${sum}  ${name}.tar.gz\n")
message(STATUS "${tarball}: sha256 ${sum}")
