// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/domain/room.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Apart from 0/0, each invalid row keeps one value at 50 and breaks the other, so a bound left
// unchecked on either value shows up. 0 and 101 are the nearest values outside the inclusive
// limits 1 and 100.
TEST(Room, ValidityIsOneToHundredForBothValues) {
  static const struct {
    int number, area;
    bool valid;
  } cases[] = {
      {1, 1, true},         {100, 100, true},     {50, 1, true},
      {1, 50, true},        {0, 50, false},       {50, 0, false},
      {101, 50, false},     {50, 101, false},     {-1, 50, false},
      {50, -1, false},      {INT_MIN, 50, false}, {50, INT_MIN, false},
      {INT_MAX, 50, false}, {50, INT_MAX, false}, {0, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CRoom(c.number, c.area).IsValid(), c.valid)
        << "number " << c.number << ", area " << c.area;
  }
}

// Number and area differ, so an accessor that returns the other value fails.
TEST(Room, AccessorsReturnNumberAndAreaAsStored) {
  const CRoom room(10, 20);
  EXPECT_EQ(room.GetNumberOfRoom(), 10);
  EXPECT_EQ(room.GetArea(), 20);
  // Construction neither clamps nor rejects: -7 and 101 come back unchanged, and validity is a
  // separate question for IsValid.
  const CRoom invalid(-7, 101);
  EXPECT_EQ(invalid.GetNumberOfRoom(), -7);
  EXPECT_EQ(invalid.GetArea(), 101);
}

TEST(Room, RendersOneLine) {
  EXPECT_EQ(CRoom(10, 20).ToString(),
            "Room no. 10 covers an area of 20 square feet.\n");
  EXPECT_EQ(CRoom(1, 100).ToString(),
            "Room no. 1 covers an area of 100 square feet.\n");
}

// ToString gives an empty string for an invalid room, so the dump is the one that still shows
// which values it holds.
TEST(Room, InvalidRoomRendersEmptyButDumpsBothValues) {
  const CRoom room(INT_MIN, 101);
  EXPECT_EQ(room.ToString(), "");
  EXPECT_EQ(room.GetDebugInfo(),
            "DEBUG info for 'CRoom'\n"
            "      m_nArea         = 101\n"
            "      m_nNumberOfRoom = -2147483648\n");
}

// The dump lists the area first, the reverse of the constructor's arguments; 10 and 20 differ so
// that swapped values fail.
TEST(Room, DumpShowsAreaBeforeNumber) {
  EXPECT_EQ(CRoom(10, 20).GetDebugInfo(),
            "DEBUG info for 'CRoom'\n"
            "      m_nArea         = 20\n"
            "      m_nNumberOfRoom = 10\n");
}

TEST(Room, EqualWhenNumberAndAreaAre) {
  EXPECT_TRUE(CRoom(10, 20).Equals(CRoom(10, 20)));
  // Each pair in both orders: a smaller value and a larger one both differ.
  static const struct {
    const char* label;
    CRoom a, b;
  } differing[] = {
      {"area", CRoom(10, 20), CRoom(10, 21)},
      {"number", CRoom(10, 20), CRoom(11, 20)},
      {"both", CRoom(10, 20), CRoom(11, 21)},
      {"swapped", CRoom(10, 20), CRoom(20, 10)},
  };
  for (const auto& c : differing) {
    EXPECT_FALSE(c.a.Equals(c.b)) << c.label;
    EXPECT_FALSE(c.b.Equals(c.a)) << c.label;
  }
}

// The source is invalid on purpose: Copy must take values outside the range as they are, and
// return its own object. The dumps are compared because ToString is empty for an invalid room and
// would hide a wrong value.
TEST(Room, CopyTakesNumberAndArea) {
  CRoom room(1, 2);
  EXPECT_EQ(&room.Copy(CRoom(-5, 300)), &room);
  EXPECT_EQ(room.GetDebugInfo(), CRoom(-5, 300).GetDebugInfo());
}

}  // namespace
