// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// The API as the public headers declare it.
#include <compare>
#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "estate_public_headers.h"

#define ESTATE_PROBE_NAME FromHeaders
#include "probe.h"

std::string HeadersApi() { return FromHeaders::Table(); }
