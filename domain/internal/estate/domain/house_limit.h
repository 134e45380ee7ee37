// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_DOMAIN_HOUSE_LIMIT_H_
#define ESTATE_DOMAIN_HOUSE_LIMIT_H_

#include <cstddef>
#include <list>

#include "estate/domain/house.h"
#include "estate/domain/room.h"

namespace estate::internal {

// Insert throws once a house holds more rooms than this. The number is
// INT_MAX / 6 of a 32-bit int, written out so that the limit stays the same
// whatever the width of int.
inline constexpr std::size_t kHouseRoomLimit = 357913941;

// CHouse::Insert, with the limit given: no real house reaches
// kHouseRoomLimit, so a test reaches a small one through this. rooms are
// house's rooms; the error raised past the limit has house as its source,
// and rooms are then unchanged.
bool InsertRoom(std::list<CRoom>& rooms, const CRoom& room, std::size_t limit,
                const CHouse& house);

}  // namespace estate::internal

#endif  // ESTATE_DOMAIN_HOUSE_LIMIT_H_
