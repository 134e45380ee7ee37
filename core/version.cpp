// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/version.h"

namespace estate {

int Version() noexcept { return ESTATE_VERSION; }

const char* VersionString() noexcept { return ESTATE_VERSION_STRING; }

}  // namespace estate
