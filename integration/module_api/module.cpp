// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// The API as `import estate;` gives it.
#include <compare>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
import estate;

#define ESTATE_PROBE_NAME FromModule
#include "probe.h"

std::string ModuleApi() { return FromModule::Table(); }
