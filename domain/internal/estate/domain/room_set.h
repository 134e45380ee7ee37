// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_DOMAIN_ROOM_SET_H_
#define ESTATE_DOMAIN_ROOM_SET_H_

#include <list>

#include "estate/domain/room.h"

namespace estate::internal {

// The house's checks over sequences of rooms. Rooms count as equal as
// CRoom::Equals has it: same number and same area. None of them allocates
// or throws: the scratch they need is a fixed bit set on the stack, one bit
// for each number and area in the range of a valid room, and a room outside
// that range is looked for by a walk.

// The number of values in the range of a valid room's number and area.
inline constexpr unsigned kRoomRangeSize =
    CRoom::kMaxValue - CRoom::kMinValue + 1;

// Returns nValue's distance above the lowest value of the range, in unsigned
// arithmetic: a value below the range wraps to a distance above the range's
// size, so a distance below kRoomRangeSize means that nValue lies in the
// range.
constexpr unsigned RoomRangeOffset(int nValue) noexcept {
  return static_cast<unsigned>(nValue) -
         static_cast<unsigned>(CRoom::kMinValue);
}

// Returns true iff nValue lies in the range of a valid room's number and
// area. CRoom::IsValid judges a room by it, and so does the house's grid.
constexpr bool IsInRoomRange(int nValue) noexcept {
  return RoomRangeOffset(nValue) < kRoomRangeSize;
}

// Returns true iff a room numbered nNumber with the area nArea is valid by
// CRoom's own rule: CRoom::IsValid is this, and a cash office judges its
// room part by it without a call.
constexpr bool IsValidRoomValues(int nNumber, int nArea) noexcept {
  return IsInRoomRange(nArea) && IsInRoomRange(nNumber);
}

// Returns true iff some room of rooms equals room, looking from first to
// last.
bool Holds(const std::list<CRoom>& rooms, const CRoom& room) noexcept;

// Returns true iff every room is valid and no two rooms are equal.
bool AreValidAndDistinct(const std::list<CRoom>& rooms) noexcept;

// Returns true iff every room of wanted equals some room of rooms.
bool ContainsAll(const std::list<CRoom>& rooms,
                 const std::list<CRoom>& wanted) noexcept;

}  // namespace estate::internal

#endif  // ESTATE_DOMAIN_ROOM_SET_H_
