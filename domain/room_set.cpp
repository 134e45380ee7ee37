// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/domain/room_set.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace estate::internal {
namespace {

// A set of rooms by number and area, for the rooms whose number and area
// both lie in the range of a valid room: one bit for each such room, in
// words on the stack.
class RoomGrid {
 public:
  // The place of every room outside the grid.
  static constexpr std::size_t kOutside =
      std::size_t{kRoomRangeSize} * kRoomRangeSize;

  // Returns the room's place in the grid, or kOutside when its number or
  // its area lies outside the range of a valid room: CRoom's own rule of
  // validity (IsInRoomRange), read here from the same offsets that place
  // the room.
  static std::size_t PlaceOf(const CRoom& room) noexcept {
    const unsigned nRow = RoomRangeOffset(room.GetNumberOfRoom());
    const unsigned nColumn = RoomRangeOffset(room.GetArea());
    if (nRow >= kRoomRangeSize || nColumn >= kRoomRangeSize) {
      return kOutside;
    }
    return std::size_t{nRow} * kRoomRangeSize + nColumn;
  }

  // Adds the room at nPlace; returns false when it was held already.
  // REQUIRES: nPlace < kOutside.
  bool Add(std::size_t nPlace) noexcept {
    std::uint64_t& nWord = m_words[nPlace / kBitsPerWord];
    const std::uint64_t nBit = std::uint64_t{1} << (nPlace % kBitsPerWord);
    const bool bHeld = (nWord & nBit) != 0U;
    nWord |= nBit;
    return !bHeld;
  }

  // Returns true iff every room held here is held by other too.
  bool IsWithin(const RoomGrid& other) const noexcept {
    for (std::size_t i = 0; i < kWords; ++i) {
      if ((m_words[i] & ~other.m_words[i]) != 0U) {
        return false;
      }
    }
    return true;
  }

 private:
  static constexpr std::size_t kBitsPerWord = 64;
  static constexpr std::size_t kWords =
      (kOutside + kBitsPerWord - 1) / kBitsPerWord;

  std::array<std::uint64_t, kWords> m_words{};
};

}  // namespace

bool Holds(const std::list<CRoom>& rooms, const CRoom& room) noexcept {
  return std::any_of(rooms.begin(), rooms.end(),
                     [&room](const CRoom& held) { return held.Equals(room); });
}

bool AreValidAndDistinct(const std::list<CRoom>& rooms) noexcept {
  // A list of CRoom holds objects of that class itself, never of a derived
  // one, so CRoom's rule of validity is every room's own rule: a room is
  // valid iff it has a place in the grid, and no virtual call is needed to
  // judge it.
  RoomGrid seen;
  for (const CRoom& room : rooms) {
    const std::size_t nPlace = RoomGrid::PlaceOf(room);
    if (nPlace == RoomGrid::kOutside || !seen.Add(nPlace)) {
      return false;
    }
  }
  return true;
}

bool ContainsAll(const std::list<CRoom>& rooms,
                 const std::list<CRoom>& wanted) noexcept {
  RoomGrid held;
  RoomGrid sought;
  const auto hold = [&held](const CRoom& room) {
    const std::size_t nPlace = RoomGrid::PlaceOf(room);
    if (nPlace != RoomGrid::kOutside) {
      held.Add(nPlace);
    }
  };
  // Returns false when a wanted room outside the grid is not held.
  const auto seek = [&sought, &rooms](const CRoom& room) {
    const std::size_t nPlace = RoomGrid::PlaceOf(room);
    if (nPlace != RoomGrid::kOutside) {
      sought.Add(nPlace);
      return true;
    }
    return Holds(rooms, room);
  };
  // Both lists side by side while both last, so that their reads overlap,
  // then what is left of the longer one; the grids are compared at the end.
  auto itHeld = rooms.begin();
  auto itWanted = wanted.begin();
  for (; itHeld != rooms.end() && itWanted != wanted.end();
       ++itHeld, ++itWanted) {
    hold(*itHeld);
    if (!seek(*itWanted)) {
      return false;
    }
  }
  std::for_each(itHeld, rooms.end(), hold);
  return std::all_of(itWanted, wanted.end(), seek) && sought.IsWithin(held);
}

}  // namespace estate::internal
