// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/domain/room_set.h"

#include <gtest/gtest.h>

#include <climits>
#include <list>

#include "estate/domain/room.h"

namespace estate::internal {
namespace {

// Rooms 1/1 .. n/n, each distinct from the others.
std::list<CRoom> Distinct(int n) {
  // Room i has i as both number and area, so the list is valid for n up to 100 and Distinct(100)
  // ends at 100/100, the top corner of the range.
  std::list<CRoom> rooms;
  for (int i = 1; i <= n; ++i) {
    rooms.emplace_back(i, i);
  }
  return rooms;
}

// rooms with `front` put before them and `back` after them.
std::list<CRoom> With(std::list<CRoom> rooms, const CRoom& front,
                      const CRoom& back) {
  // The list is taken by value, so the pushes change only this copy. With(Distinct(50), CRoom(1,
  // 1), CRoom(99, 99)) gives 52 rooms: 1/1, 1/1, 2/2 and so on up to 50/50, then 99/99.
  rooms.push_front(front);
  rooms.push_back(back);
  return rooms;
}

// Every room of the valid range: numbers 1 to 100 times areas 1 to 100.
std::list<CRoom> Full() {
  std::list<CRoom> rooms;
  // Both bounds are inclusive, which gives 100 * 100 = 10000 rooms. The number runs fastest: 1/1,
  // 2/1 up to 100/1, then 1/2.
  for (int area = CRoom::kMinValue; area <= CRoom::kMaxValue; ++area) {
    for (int number = CRoom::kMinValue; number <= CRoom::kMaxValue; ++number) {
      rooms.emplace_back(number, area);
    }
  }
  return rooms;
}

// A false result can come from an invalid room or from a duplicate, so most rows contain just one
// of the two. With(Distinct(50), CRoom(60, 60), CRoom(61, 101)) repeats nothing, which leaves the
// area of 101 as the only reason to fail. Likewise 95/96 cannot occur in Distinct(90), so there
// only the two ends match.
TEST(RoomSet, ValidAndDistinct) {
  static const struct {
    const char* label;
    std::list<CRoom> rooms;
    bool expected;
  } cases[] = {
      {"no rooms", {}, true},
      {"one room", {CRoom(5, 5)}, true},
      {"one invalid room", {CRoom(0, 5)}, false},
      {"many distinct rooms", Distinct(100), true},
      {"every room of the range", Full(), true},
      {"same number, other area", {CRoom(1, 2), CRoom(1, 3)}, true},
      {"swapped number and area", {CRoom(2, 3), CRoom(3, 2)}, true},
      {"the corners of the range",
       {CRoom(1, 1), CRoom(1, 100), CRoom(100, 1), CRoom(100, 100)},
       true},
      {"adjacent duplicate", {CRoom(7, 8), CRoom(7, 8)}, false},
      {"first equals last", With(Distinct(90), CRoom(95, 96), CRoom(95, 96)),
       false},
      {"first equals second", With(Distinct(50), CRoom(1, 1), CRoom(99, 99)),
       false},
      {"last equals the one before",
       With(Distinct(50), CRoom(99, 9), CRoom(50, 50)), false},
      {"invalid room after valid ones",
       With(Distinct(50), CRoom(60, 60), CRoom(61, 101)), false},
      {"invalid room before a duplicate",
       {CRoom(0, 1), CRoom(2, 2), CRoom(2, 2)},
       false},
      {"extreme invalid values", {CRoom(INT_MIN, INT_MAX)}, false},
      // Just outside the range, on each side, in number and in area.
      {"number above the range", {CRoom(101, 100)}, false},
      {"area above the range", {CRoom(100, 101)}, false},
      {"number below the range", {CRoom(0, 1)}, false},
      {"area below the range", {CRoom(1, 0)}, false},
      {"a negative number", {CRoom(-1, 1)}, false},
      // Room 1 with area 64 is the 64th room of the range, the last bit of
      // the grid's first word.
      {"duplicate at the last bit of a word",
       {CRoom(1, 64), CRoom(1, 64)},
       false},
  };
  // Rows are bound by reference, so the 10000-room list is not copied. EXPECT_EQ lets the
  // remaining rows run after a failure, and the label tells which row failed.
  for (const auto& c : cases) {
    EXPECT_EQ(AreValidAndDistinct(c.rooms), c.expected) << c.label;
  }
}

// Containment is about membership, not counts: a single held 2/2 satisfies a list that wants it
// twice, and an empty wanted list is satisfied even by an empty holding. In the row with one room
// missing, 1/1 is wanted twice and held, so 21/21 alone makes the result false.
TEST(RoomSet, ContainsAll) {
  static const struct {
    const char* label;
    std::list<CRoom> rooms;
    // In the rows about a wider grid, the held and the wanted room share the same number * 100 +
    // area: 5/101 and 6/1 both give 601, 6/0 and 5/100 both give 600, 101/201 and 102/101 both
    // give 10301. An index computed without a range check first would confuse them.
    std::list<CRoom> wanted;
    bool expected;
  } cases[] = {
      {"nothing wanted of nothing", {}, {}, true},
      {"nothing wanted", Distinct(3), {}, true},
      {"something wanted of nothing", {}, {CRoom(1, 1)}, false},
      {"the same rooms", Distinct(20), Distinct(20), true},
      {"fewer rooms wanted", Distinct(20), Distinct(5), true},
      {"more rooms wanted", Distinct(5), Distinct(20), false},
      {"the last room only", Distinct(20), {CRoom(20, 20)}, true},
      {"the first room only", Distinct(20), {CRoom(1, 1)}, true},
      {"number matches, area does not", Distinct(20), {CRoom(3, 4)}, false},
      {"number and area swapped", {CRoom(2, 3)}, {CRoom(3, 2)}, false},
      {"the corners of the range",
       Full(),
       {CRoom(1, 1), CRoom(1, 100), CRoom(100, 1), CRoom(100, 100)},
       true},
      {"wanted twice", Distinct(3), {CRoom(2, 2), CRoom(2, 2)}, true},
      {"one missing among many", Distinct(20),
       With(Distinct(10), CRoom(1, 1), CRoom(21, 21)), false},
      // Rooms outside the valid range are looked for one by one.
      {"a room below the range, held",
       {CRoom(5, 5), CRoom(0, 5)},
       {CRoom(0, 5)},
       true},
      {"a room above the range, held",
       {CRoom(5, 101), CRoom(5, 5)},
       {CRoom(5, 5), CRoom(5, 101)},
       true},
      {"extreme values, held",
       {CRoom(INT_MIN, INT_MAX)},
       {CRoom(INT_MIN, INT_MAX)},
       true},
      {"a room outside the range, missing", Full(), {CRoom(101, 1)}, false},
      {"in range, only its neighbour outside held",
       {CRoom(0, 5)},
       {CRoom(1, 5)},
       false},
      // Pairs that a grid over a wider range would take for one room.
      {"area above the range held, next number wanted",
       {CRoom(5, 101)},
       {CRoom(6, 1)},
       false},
      {"next number held, area above the range wanted",
       {CRoom(6, 1)},
       {CRoom(5, 101)},
       false},
      {"area below the range held, number before wanted",
       {CRoom(6, 0)},
       {CRoom(5, 100)},
       false},
      {"both above the range", {CRoom(101, 201)}, {CRoom(102, 101)}, false},
      {"both below the range", {CRoom(0, -100)}, {CRoom(-1, 0)}, false},
      {"missing at the last bit of a word",
       {CRoom(1, 63), CRoom(1, 65)},
       {CRoom(1, 64)},
       false},
  };
  for (const auto& c : cases) {
    // The held rooms come first and the wanted ones second. The order matters: 20 rooms contain
    // the first 5, but 5 do not contain 20.
    EXPECT_EQ(ContainsAll(c.rooms, c.wanted), c.expected) << c.label;
  }
}

}  // namespace
}  // namespace estate::internal
