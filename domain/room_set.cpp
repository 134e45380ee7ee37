// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/domain/room_set.h"

#include <algorithm>
#include <bitset>
#include <cstddef>

namespace estate::internal {
namespace {

// A set of rooms by number and area, for the rooms whose number and area
// both lie in the range of a valid room.
class RoomGrid {
 public:
  // Returns true iff the room's number and area lie in the range of a valid
  // room.
  static bool Covers(const CRoom& room) noexcept {
    return IsInRoomRange(room.GetNumberOfRoom()) &&
           IsInRoomRange(room.GetArea());
  }

  // Adds the room; returns false when it was held already.
  // REQUIRES: Covers(room).
  bool Add(const CRoom& room) noexcept {
    auto bit = m_bits[IndexOf(room)];
    const bool bHeld = bit;
    bit = true;
    return !bHeld;
  }

  // Returns true iff every room held here is held by other too.
  bool IsWithin(const RoomGrid& other) const noexcept {
    return (m_bits & ~other.m_bits).none();
  }

 private:
  static constexpr std::size_t kSide = CRoom::kMaxValue - CRoom::kMinValue + 1;

  static std::size_t IndexOf(const CRoom& room) noexcept {
    const auto nRow =
        static_cast<std::size_t>(room.GetNumberOfRoom() - CRoom::kMinValue);
    const auto nColumn =
        static_cast<std::size_t>(room.GetArea() - CRoom::kMinValue);
    return nRow * kSide + nColumn;
  }

  std::bitset<kSide * kSide> m_bits;
};

}  // namespace

bool Holds(const std::list<CRoom>& rooms, const CRoom& room) noexcept {
  return std::any_of(rooms.begin(), rooms.end(),
                     [&room](const CRoom& held) { return held.Equals(room); });
}

bool AreValidAndDistinct(const std::list<CRoom>& rooms) noexcept {
  RoomGrid seen;
  // The rooms are plain CRoom values, so a valid one lies in the grid.
  return std::all_of(rooms.begin(), rooms.end(), [&seen](const CRoom& room) {
    return room.IsValid() && seen.Add(room);
  });
}

bool ContainsAll(const std::list<CRoom>& rooms,
                 const std::list<CRoom>& wanted) noexcept {
  // One walk over both lists at once, so that their reads overlap; the
  // grids are compared at the end.
  RoomGrid held;
  RoomGrid sought;
  auto itHeld = rooms.begin();
  auto itWanted = wanted.begin();
  while (itHeld != rooms.end() || itWanted != wanted.end()) {
    if (itHeld != rooms.end()) {
      if (RoomGrid::Covers(*itHeld)) {
        held.Add(*itHeld);
      }
      ++itHeld;
    }
    if (itWanted != wanted.end()) {
      if (RoomGrid::Covers(*itWanted)) {
        sought.Add(*itWanted);
      } else if (!Holds(rooms, *itWanted)) {
        return false;
      }
      ++itWanted;
    }
  }
  return sought.IsWithin(held);
}

}  // namespace estate::internal
