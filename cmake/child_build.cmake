# SPDX-FileCopyrightText: 2026 The Estate authors
# SPDX-License-Identifier: MIT

# estate_child_options(<var>) sets <var> to the -D options that give a child
# build this build's compiler: its build type, the compiler, its flags and
# the linker's, both the common ones and those of the build type, and on a
# cross build the toolchain. Every check that builds another project passes
# these options. A script that runs the compiler itself reads the same
# variables from them with estate_child_flags().
include_guard(GLOBAL)

function(estate_child_options var)
  set(options -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER})
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  foreach(flags CMAKE_CXX_FLAGS CMAKE_EXE_LINKER_FLAGS CMAKE_SHARED_LINKER_FLAGS)
    list(APPEND options "-D${flags}=${${flags}}")
    if(config)
      list(APPEND options "-D${flags}_${config}=${${flags}_${config}}")
    endif()
  endforeach()
  if(CMAKE_TOOLCHAIN_FILE)
    list(APPEND options -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE})
  endif()
  set(${var} "${options}" PARENT_SCOPE)
endfunction()

# estate_child_flags(<compile var> <link var>) sets the two variables, in a
# script given estate_child_options(), to the compiler's flags and the
# linker's for the build type, as lists of arguments.
function(estate_child_flags compile link)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  separate_arguments(compile_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  separate_arguments(link_flags UNIX_COMMAND
                     "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${config}}")
  set(${compile} "${compile_flags}" PARENT_SCOPE)
  set(${link} "${link_flags}" PARENT_SCOPE)
endfunction()
