# The common part of the cross toolchains: Debian's cross compiler for
# ESTATE_TRIPLE, its libraries under /usr/<triple>, and qemu-user to run
# what it builds. Included by the per-target files beside it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${ESTATE_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ESTATE_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${ESTATE_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ESTATE_QEMU} -L /usr/${ESTATE_TRIPLE})
