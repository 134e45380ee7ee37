// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Every public header, as a consumer includes them, fmt's where fmt is
// installed (ESTATE_TEST_FMT_HEADER). The test suite compiles this with
// clang's -Weverything -Werror (less the C++98 compatibility and padding
// warnings), so that no header warns in a strict consumer's build.
#include "estate/core/basic_class.h"
#include "estate/core/export.h"
#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"
#include "estate/errors/exception.h"
#include "estate/version.h"
#ifdef ESTATE_TEST_FMT_HEADER
#include "estate/core/fmt.h"
#endif
