// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_DOMAIN_HOUSE_LIMIT_H_
#define ESTATE_DOMAIN_HOUSE_LIMIT_H_

#include <cstddef>

// A macro, so that a test can compile the house with a limit it can reach.
#ifndef ESTATE_HOUSE_ROOM_LIMIT
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define ESTATE_HOUSE_ROOM_LIMIT 357913941
#endif

namespace estate::internal {

// Insert throws once a house holds more rooms than this.
constexpr std::size_t kHouseRoomLimit = ESTATE_HOUSE_ROOM_LIMIT;

}  // namespace estate::internal

#endif  // ESTATE_DOMAIN_HOUSE_LIMIT_H_
