// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Every public header, as a consumer includes them, fmt's where fmt is
// installed (ESTATE_TEST_FMT_HEADER): estate_public_headers.h, which the
// test suite makes from the library's list of them. The test suite compiles
// this with clang's -Weverything -Werror (less the C++98 compatibility and
// padding warnings), so that no header warns in a strict consumer's build.
#include "estate_public_headers.h"
