#include "estate/domain/room_set.h"

#include <gtest/gtest.h>

#include <climits>
#include <list>

#include "estate/domain/room.h"

namespace estate::internal {
namespace {

// Rooms 1/1 .. n/n, each distinct from the others.
std::list<CRoom> Distinct(int n) {
  std::list<CRoom> rooms;
  for (int i = 1; i <= n; ++i) {
    rooms.emplace_back(i, i);
  }
  return rooms;
}

std::list<CRoom> With(std::list<CRoom> rooms, const CRoom& front,
                      const CRoom& back) {
  rooms.push_front(front);
  rooms.push_back(back);
  return rooms;
}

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
      {"same number, other area", {CRoom(1, 2), CRoom(1, 3)}, true},
      {"swapped number and area", {CRoom(2, 3), CRoom(3, 2)}, true},
      {"adjacent duplicate", {CRoom(7, 8), CRoom(7, 8)}, false},
      {"duplicate pair far apart",
       With(Distinct(90), CRoom(95, 96), CRoom(95, 96)), false},
      {"first and last equal", With(Distinct(50), CRoom(1, 1), CRoom(99, 99)),
       false},
      {"first equals last", With(Distinct(50), CRoom(99, 9), CRoom(99, 9)),
       false},
      {"invalid room among valid ones",
       With(Distinct(50), CRoom(60, 60), CRoom(61, 101)), false},
      {"extreme invalid values", {CRoom(INT_MIN, INT_MAX)}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AreValidAndDistinct(c.rooms), c.expected) << c.label;
  }
}

TEST(RoomSet, ContainsAll) {
  static const struct {
    const char* label;
    std::list<CRoom> rooms;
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
      {"wanted twice", Distinct(3), {CRoom(2, 2), CRoom(2, 2)}, true},
      {"one missing among many", Distinct(20),
       With(Distinct(10), CRoom(1, 1), CRoom(21, 21)), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ContainsAll(c.rooms, c.wanted), c.expected) << c.label;
  }
}

}  // namespace
}  // namespace estate::internal
