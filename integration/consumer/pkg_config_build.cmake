# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# Builds the consumer as a project without CMake would, with the compiler and
# the flags that pkg-config gives for the installed package, then runs it.
#
#   cmake -DPKG_CONFIG=<pkg-config> -DPC_DIR=<dir of estate.pc>
#         <estate_child_options()> -DSOURCE=<main.cpp>
#         -DOUTPUT=<program> [-DEMULATOR=<cmd;args>] [-DWINDOWS=1]
#         -P pkg_config_build.cmake
#
# The kind of library installed (static or shared) decides the flags: a
# static install's estate.pc carries -DESTATE_STATIC.
cmake_minimum_required(VERSION 3.25)

set(ENV{PKG_CONFIG_PATH} ${PC_DIR})
set(ENV{PKG_CONFIG_LIBDIR} ${PC_DIR})

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/child_build.cmake)

run(${PKG_CONFIG} --cflags --libs estate)
separate_arguments(flags UNIX_COMMAND "${out}")
# A variable's path comes with the escapes of estate.pc, a blank's among
# them.
run(${PKG_CONFIG} --variable=libdir estate)
separate_arguments(libdir UNIX_COMMAND "${out}")
estate_child_flags(cxx_flags link_flags)

# The consumer's own folders stay on the include path, as in its CMake build;
# its shared library's code is compiled into the program.
get_filename_component(source_dir ${SOURCE} DIRECTORY)
# The run-time search path is how a program finds a shared library installed
# outside the loader's path. Windows has none: there a program finds a DLL
# beside it, where the prefix's DLLs are copied.
set(find_library -Wl,-rpath,${libdir})
if(WINDOWS)
  set(find_library "")
  run(${PKG_CONFIG} --variable=prefix estate)
  separate_arguments(prefix UNIX_COMMAND "${out}")
  file(GLOB dlls ${prefix}/bin/*.dll)
  get_filename_component(output_dir ${OUTPUT} DIRECTORY)
  file(COPY ${dlls} DESTINATION ${output_dir})
endif()
run(${CMAKE_CXX_COMPILER} ${cxx_flags} -I${source_dir} ${SOURCE} ${source_dir}/plugin.cpp ${flags}
    ${link_flags} ${find_library} -o ${OUTPUT})
message(STATUS "built with: ${flags}")
run(${EMULATOR} ${OUTPUT})
message(STATUS "${out}")
