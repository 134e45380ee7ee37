# Builds the consumer as a project without CMake would, with the compiler and
# the flags that pkg-config gives for the installed package, then runs it.
#
#   cmake -DPKG_CONFIG=<pkg-config> -DPC_DIR=<dir of estate.pc>
#         -DCXX=<compiler> -DCXX_FLAGS=<flags> -DSOURCE=<main.cpp>
#         -DOUTPUT=<program> [-DEMULATOR=<cmd;args>] -P pkg_config_build.cmake
#
# The kind of library installed (static or shared) decides the flags: a
# static install's estate.pc carries -DESTATE_STATIC.
cmake_minimum_required(VERSION 3.25)

set(ENV{PKG_CONFIG_PATH} ${PC_DIR})
set(ENV{PKG_CONFIG_LIBDIR} ${PC_DIR})

function(run)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out RESULT_VARIABLE status
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "failed (${status}): ${command}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(${PKG_CONFIG} --cflags --libs estate)
separate_arguments(flags UNIX_COMMAND "${out}")
run(${PKG_CONFIG} --variable=libdir estate)
set(libdir ${out})
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")

# The consumer's own folders stay on the include path, as in its CMake build.
get_filename_component(source_dir ${SOURCE} DIRECTORY)
# The run-time search path is how a program finds a shared library installed
# outside the loader's path.
run(${CXX} ${cxx_flags} -DCONSUMER_WITHOUT_PLUGIN -I${source_dir} ${SOURCE} ${flags}
    -Wl,-rpath,${libdir} -o ${OUTPUT})
message(STATUS "built with: ${flags}")
run(${EMULATOR} ${OUTPUT})
message(STATUS "${out}")
