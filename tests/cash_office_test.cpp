// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/domain/cash_office.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>

namespace {

// Checks a cash office as a room plus a counter number: first validity, text, dump, comparison,
// copying and accessors on plain values, then the same copy and comparison reached through the
// base class interface. Tables hold number, area and counter in constructor order. The later tests
// use a subclass that counts calls, so they can tell whether Assign, IsEqual and == arrive at the
// typed Copy and Equals or stop before them.
TEST(CashOffice, ValidityAddsTheCounterRange) {
  static const struct {
    int number, area, counter;
    bool valid;
  } cases[] = {
      {10, 20, 1, true},        {10, 20, 100, true},      {1, 1, 1, true},
      {10, 20, 0, false},       {10, 20, 101, false},     {10, 20, -1, false},
      {10, 20, INT_MIN, false}, {10, 20, INT_MAX, false}, {0, 20, 1, false},
      {10, 101, 1, false},      {0, 0, 50, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CCashOffice(c.number, c.area, c.counter).IsValid(), c.valid)
        << c.number << "/" << c.area << "/" << c.counter;
  }
}

TEST(CashOffice, RendersRoomLineThenCounterLine) {
  EXPECT_EQ(CCashOffice(10, 20, 1).ToString(),
            "Room no. 10 covers an area of 20 square feet.\n"
            " Counter no. 1.\n");
}

TEST(CashOffice, InvalidCounterEmptiesBothLines) {
  // The room part alone is valid, but it renders under the cash office's
  // rules.
  EXPECT_EQ(CCashOffice(10, 20, 0).ToString(), "");
  EXPECT_EQ(CCashOffice(0, 20, 1).ToString(), "");
}

// The dump lists area before room number, the reverse of the constructor's order, and shows
// impossible values such as INT_MIN unchanged, where ToString would give an empty text.
TEST(CashOffice, DumpBeginsWithTheRoomDump) {
  EXPECT_EQ(CCashOffice(10, 20, 1).GetDebugInfo(),
            "DEBUG info for 'CRoom'\n"
            "      m_nArea         = 20\n"
            "      m_nNumberOfRoom = 10\n"
            "DEBUG info for 'CCashOffice'\n"
            "      m_nNumberOfCounter = 1\n");
  EXPECT_EQ(CCashOffice(-1, 0, INT_MIN).GetDebugInfo(),
            "DEBUG info for 'CRoom'\n"
            "      m_nArea         = 0\n"
            "      m_nNumberOfRoom = -1\n"
            "DEBUG info for 'CCashOffice'\n"
            "      m_nNumberOfCounter = -2147483648\n");
}

TEST(CashOffice, EqualityAndCopyIncludeTheCounter) {
  const CCashOffice office(10, 20, 1);
  EXPECT_TRUE(office.Equals(CCashOffice(10, 20, 1)));
  // Each in both orders: a smaller value and a larger one both differ.
  for (const CCashOffice& other :
       {CCashOffice(10, 20, 2), CCashOffice(10, 21, 1),
        CCashOffice(11, 20, 1)}) {
    EXPECT_FALSE(office.Equals(other)) << other.GetDebugInfo();
    EXPECT_FALSE(other.Equals(office)) << other.GetDebugInfo();
  }

  // Starts with all three values different from office, so a part that Copy left out would show in
  // the dump.
  CCashOffice copy(1, 1, 1);
  EXPECT_EQ(&copy.Copy(office), &copy);
  // Compares dumps rather than calling Equals, so a part that both Copy and Equals forgot would
  // still be noticed.
  EXPECT_EQ(copy.GetDebugInfo(), office.GetDebugInfo());
}

TEST(CashOffice, AccessorsReturnTheValuesAsStored) {
  // The rows 1, 2, 3 and 3, 2, 1 make an accessor that returns another part fail; the last row
  // shows that invalid values are stored unchanged.
  static const struct {
    int number, area, counter;
  } cases[] = {{10, 20, 1}, {1, 2, 3}, {3, 2, 1}, {0, -1, INT_MIN}};
  for (const auto& c : cases) {
    const CCashOffice office(c.number, c.area, c.counter);
    EXPECT_EQ(office.GetNumberOfRoom(), c.number) << c.counter;
    EXPECT_EQ(office.GetArea(), c.area) << c.counter;
    EXPECT_EQ(office.GetNumberOfCounter(), c.counter) << c.counter;
  }
  CCashOffice copy(1, 1, 1);
  copy.Copy(CCashOffice(1, 1, 42));
  EXPECT_EQ(copy.GetNumberOfCounter(), 42);
}

TEST(CashOffice, RoomCopyOfACashOfficeIsAPlainRoom) {
  // Building a CRoom from a cash office keeps only the room part: the counter and the derived type
  // are gone, so the class name and text are the room's.
  const CRoom room(CCashOffice(10, 20, 1));
  EXPECT_EQ(room.GetClassName(), "CRoom");
  EXPECT_EQ(room.ToString(), "Room no. 10 covers an area of 20 square feet.\n");
}

}  // namespace

namespace {

// A cash office that counts the calls of its typed Copy and Equals.
class CCountingOffice : public CCashOffice {
 public:
  using CCashOffice::CCashOffice;

  CCashOffice& Copy(const CCashOffice& other) override {
    ++m_nCopies;
    // The qualified call runs the base version directly; an unqualified one would call this
    // override again without end.
    return CCashOffice::Copy(other);
  }
  bool Equals(const CCashOffice& other) const override {
    ++m_nComparisons;
    return CCashOffice::Equals(other);
  }

  int m_nCopies = 0;
  // Mutable because Equals is const and still has to count.
  mutable int m_nComparisons = 0;
};

TEST(CashOffice, AssignAndIsEqualReachDerivedCopyAndEquals) {
  CCountingOffice counting(1, 1, 1);
  const CCashOffice office(10, 20, 3);
  CBasicClass* receiver = &counting;

  EXPECT_TRUE(receiver->Assign(&office));
  EXPECT_EQ(counting.m_nCopies, 1);
  EXPECT_EQ(counting.GetDebugInfo(), office.GetDebugInfo());

  EXPECT_TRUE(receiver->IsEqual(&office));
  EXPECT_EQ(counting.m_nComparisons, 1);
  // So does ==, whose left side decides.
  EXPECT_TRUE(counting == office);
  EXPECT_EQ(counting.m_nComparisons, 2);

  // Refused type tests never reach the typed operations.
  const CRoom room(10, 20);
  EXPECT_FALSE(receiver->Assign(&room));
  // The receiver itself is refused as well: IsEqual gives false for an object compared with
  // itself.
  EXPECT_FALSE(receiver->Assign(receiver));
  EXPECT_FALSE(receiver->IsEqual(&room));
  EXPECT_FALSE(receiver->IsEqual(receiver));
  EXPECT_EQ(counting.m_nCopies, 1);
  EXPECT_EQ(counting.m_nComparisons, 2);
}

TEST(CashOffice, AcceptsADerivedCashOffice) {
  CCashOffice office(1, 1, 1);
  const CCountingOffice counting(10, 20, 3);
  // False at first, as 1/1/1 differs from 10/20/3, so the later true must come from Assign.
  EXPECT_FALSE(office.IsEqual(&counting));
  EXPECT_TRUE(office.Assign(&counting));
  EXPECT_TRUE(office.IsEqual(&counting));
  EXPECT_EQ(office.GetClassName(), "CCashOffice");
}

}  // namespace
