// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/domain/house.h"

#include <gtest/gtest.h>

#include <ctime>
#include <initializer_list>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house_limit.h"
#include "estate/domain/room.h"
#include "tests/clock_reading.h"
#include "tests/scoped_time_zone.h"

namespace {

// Checks a house's texts, insertion, search, copying and comparison through its public methods.
// Most tests build a small house with HouseOf, act on it and compare whole texts. The dump from
// GetDebugInfo serves as the snapshot for "nothing changed" and "everything was taken", because it
// still shows the count and the rooms when an invalid house renders as an empty text. The copy
// tests share a fixture whose two houses differ in date, size and rooms, and gtest builds it anew
// for each test. This date is the default foundation date, so houses built on it differ only in
// their rooms.
const CDate kFounded(27, 12, 1978, 0, 0, 0);

// The text ends in its own line end, so a house's entry is three spaces, this line and one more
// line end.
std::string RoomLine(int number, int area) {
  return "Room no. " + std::to_string(number) + " covers an area of " +
         std::to_string(area) + " square feet.\n";
}

// A house on kFounded holding the given rooms, inserted in order.
CHouse HouseOf(std::initializer_list<CRoom> rooms) {
  CHouse house(kFounded);
  for (const CRoom& room : rooms) {
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so compile
    // only in void functions. After a refusal the test goes on with a house that lacks the room,
    // and the dump names the one refused.
    EXPECT_TRUE(house.Insert(room)) << room.GetDebugInfo();
  }
  return house;
}

TEST(House, EmptyHouseRendersTheHeaderLineAlone) {
  const CHouse house(kFounded);
  EXPECT_TRUE(house.IsValid());
  EXPECT_EQ(house.ToString(),
            "The house was founded on 27.12.1978 - 00:00:00 and consists of 0 "
            "rooms: \n");
  EXPECT_EQ(house.GetDebugInfo(),
            "DEBUG info for 'CHouse'\n"
            "  m_dtDateOfFoundation=27.12.1978 - 00:00:00\n"
            "   m_nCount=0\n"
            "  m_vecSet=\n");
}

TEST(House, TwoRoomHouseRendersEachRoomFollowedByAnEmptyLine) {
  const CHouse house = HouseOf({CRoom(10, 20), CRoom(11, 21)});
  EXPECT_TRUE(house.IsValid());
  EXPECT_EQ(house.ToString(),
            "The house was founded on 27.12.1978 - 00:00:00 and consists of 2 "
            "rooms: \n"
            "   Room no. 10 covers an area of 20 square feet.\n"
            "\n"
            "   Room no. 11 covers an area of 21 square feet.\n"
            "\n");
  // The dump indents a room by eight spaces where the text uses three, so the two expectations
  // cannot share their room lines.
  EXPECT_EQ(house.GetDebugInfo(),
            "DEBUG info for 'CHouse'\n"
            "  m_dtDateOfFoundation=27.12.1978 - 00:00:00\n"
            "   m_nCount=2\n"
            "  m_vecSet=\n"
            "        Room no. 10 covers an area of 20 square feet.\n"
            "\n"
            "        Room no. 11 covers an area of 21 square feet.\n"
            "\n");
}

TEST(House, InvalidDateEmptiesTheTextButNotTheDump) {
  // 1978 is no leap year, so 29 February makes the date invalid. Insert does not depend on the
  // date: the room below is still taken and counted.
  CHouse house(CDate(29, 2, 1978, 0, 0, 0));
  EXPECT_TRUE(house.Insert(CRoom(10, 20)));
  EXPECT_FALSE(house.IsValid());
  EXPECT_EQ(house.ToString(), "");
  EXPECT_EQ(house.GetDebugInfo(),
            "DEBUG info for 'CHouse'\n"
            "  m_dtDateOfFoundation=\n"
            "   m_nCount=1\n"
            "  m_vecSet=\n"
            "        Room no. 10 covers an area of 20 square feet.\n"
            "\n");
}

TEST(House, InsertRefusesInvalidRoomsUnderTheirOwnRules) {
  static const struct {
    const char* label;
    // Kept as a cash office, so that Insert receives the whole object. With 10/20 the room part
    // alone would be accepted, so the two counter cases pass only if Insert asks the object's own
    // class whether it is valid.
    CCashOffice office;
  } cases[] = {
      {"room number 0", CCashOffice(0, 20, 1)},
      {"area 101", CCashOffice(10, 101, 1)},
      {"counter 0, room part valid", CCashOffice(10, 20, 0)},
      {"counter 101, room part valid", CCashOffice(10, 20, 101)},
  };
  for (const auto& c : cases) {
    CHouse house(kFounded);
    EXPECT_FALSE(house.Insert(c.office)) << c.label;
    // Equal to the dump of a fresh house: a refused room leaves neither an entry nor a raised
    // count.
    EXPECT_EQ(house.GetDebugInfo(), CHouse(kFounded).GetDebugInfo()) << c.label;
  }
  CHouse house(kFounded);
  EXPECT_FALSE(house.Insert(CRoom(-1, 20)));
  EXPECT_FALSE(house.Insert(CRoom(10, 0)));
  EXPECT_EQ(house.GetDebugInfo(), CHouse(kFounded).GetDebugInfo());
}

TEST(House, InsertRefusesDuplicatesWhateverTheirClass) {
  CHouse house = HouseOf({CCashOffice(10, 20, 1)});
  const std::string before = house.GetDebugInfo();
  EXPECT_FALSE(house.Insert(CRoom(10, 20)));
  EXPECT_FALSE(house.Insert(CCashOffice(10, 20, 1)));
  // The counter differs from the stored office's, yet this is a duplicate: number and area alone
  // decide.
  EXPECT_FALSE(house.Insert(CCashOffice(10, 20, 2)));
  EXPECT_EQ(house.GetDebugInfo(), before);
  // Same number with another area is another room.
  EXPECT_TRUE(house.Insert(CRoom(10, 21)));
  // Number and area of the stored room swapped, which a comparison that mixed up the two values
  // would refuse.
  EXPECT_TRUE(house.Insert(CRoom(20, 10)));
}

TEST(House, StoresACashOfficeAsAPlainRoom) {
  const CHouse house = HouseOf({CCashOffice(10, 20, 1)});
  EXPECT_EQ(house.ToString(),
            "The house was founded on 27.12.1978 - 00:00:00 and consists of 1 "
            "rooms: \n"
            "   Room no. 10 covers an area of 20 square feet.\n"
            "\n");
}

TEST(House, AccessorsShowDateCountAndRoomsInOrder) {
  CHouse house(CDate(5, 3, 1980, 7, 8, 9));
  EXPECT_EQ(house.GetCount(), 0U);
  EXPECT_TRUE(house.GetRooms().empty());
  EXPECT_TRUE(house.Insert(CCashOffice(11, 21, 2)));
  EXPECT_TRUE(house.Insert(CRoom(10, 20)));
  EXPECT_TRUE(house.GetDateOfFoundation().Equals(CDate(5, 3, 1980, 7, 8, 9)));
  // Room 11 goes in before room 10, so the expected list below also shows that the house keeps the
  // order of insertion and does not sort.
  EXPECT_EQ(house.GetCount(), 2U);
  std::vector<std::string> rooms;
  for (const CRoom& room : house.GetRooms()) {
    // The class name tells what was stored and not what was passed in: the cash office comes back
    // as a CRoom, without its counter.
    rooms.push_back(room.GetClassName() + " " + room.ToString());
  }
  EXPECT_EQ(rooms, (std::vector<std::string>{
                       "CRoom " + RoomLine(11, 21),
                       "CRoom " + RoomLine(10, 20),
                   }));
  // The reference shows the house as it is now.
  const std::list<CRoom>& view = house.GetRooms();
  house.Copy(CHouse(kFounded));
  EXPECT_TRUE(view.empty());
  EXPECT_TRUE(house.GetDateOfFoundation().Equals(kFounded));
}

TEST(House, FindLooksForAnEqualRoom) {
  const CHouse house = HouseOf({CRoom(1, 2), CRoom(3, 4), CRoom(5, 6)});
  EXPECT_TRUE(house.Find(CRoom(1, 2)));
  EXPECT_TRUE(house.Find(CRoom(5, 6)));
  EXPECT_TRUE(house.Find(CCashOffice(3, 4, 9)));
  // Room 1/2 is stored, 2/1 is not: each value must match in its own place.
  EXPECT_FALSE(house.Find(CRoom(2, 1)));
  EXPECT_FALSE(CHouse(kFounded).Find(CRoom(1, 2)));
}

TEST(House, HoldsEveryValidRoom) {
  // Numbers and areas both run from 1 to 100, which gives 100 * 100 = 10000 different rooms. The
  // expected text grows in the same order as the inserts, since the house renders its rooms in
  // that order.
  CHouse house(kFounded);
  std::string expected =
      "The house was founded on 27.12.1978 - 00:00:00 and consists of 10000 "
      "rooms: \n";
  for (int number = 1; number <= 100; ++number) {
    for (int area = 1; area <= 100; ++area) {
      // ASSERT ends the test at the first refusal, where EXPECT could report thousands of them.
      ASSERT_TRUE(house.Insert(CRoom(number, area))) << number << "/" << area;
      expected += "   " + RoomLine(number, area) + "\n";
    }
  }
  // The last and the first room stored are offered again, so the search for duplicates has to
  // reach both ends of a full list.
  EXPECT_FALSE(house.Insert(CRoom(100, 100)));
  EXPECT_FALSE(house.Insert(CRoom(1, 1)));
  EXPECT_TRUE(house.IsValid());
  EXPECT_EQ(house.ToString(), expected);
}

// No house can be filled to its limit: the limit test shows what Insert does,
// through InsertRoom, at a limit it can reach, and this one that the real
// limit is the fixed one.
TEST(House, TakesRoomsUpToAFixedLimit) {
  EXPECT_EQ(estate::internal::kHouseRoomLimit, 357913941U);
}

// Offers a house with one room and a house with three, on different dates and with no room in
// common, so that a date or room left over from the receiver shows up in its dump.
class HouseCopy : public ::testing::Test {
 protected:
  // Must stay declared before three_, which is built from it: members are initialized in the order
  // of their declaration.
  const CDate otherDate_{1, 1, 2000, 12, 0, 0};
  CHouse one_ = HouseOf({CRoom(1, 1)});
  CHouse three_{otherDate_};

  void SetUp() override {
    // ASSERT works here because SetUp returns void, and a fatal failure in SetUp keeps the test
    // body from running on a half-filled house.
    ASSERT_TRUE(three_.Insert(CRoom(7, 7)));
    ASSERT_TRUE(three_.Insert(CRoom(8, 8)));
    ASSERT_TRUE(three_.Insert(CRoom(9, 9)));
  }
};

TEST_F(HouseCopy, OntoASmallerHouseAppendsTheRest) {
  EXPECT_EQ(&one_.Copy(three_), &one_);
  EXPECT_EQ(one_.GetDebugInfo(), three_.GetDebugInfo());
}

TEST_F(HouseCopy, OntoALargerHouseDropsTheRest) {
  three_.Copy(one_);
  EXPECT_EQ(three_.GetDebugInfo(), one_.GetDebugInfo());
  EXPECT_EQ(three_.ToString(),
            "The house was founded on 27.12.1978 - 00:00:00 and consists of 1 "
            "rooms: \n"
            "   Room no. 1 covers an area of 1 square feet.\n"
            "\n");
}

TEST_F(HouseCopy, FromAnEmptyHouseLeavesNoRooms) {
  three_.Copy(CHouse(kFounded));
  EXPECT_EQ(three_.GetDebugInfo(), CHouse(kFounded).GetDebugInfo());
}

TEST_F(HouseCopy, OntoItselfChangesNothing) {
  const std::string before = three_.GetDebugInfo();
  EXPECT_EQ(&three_.Copy(three_), &three_);
  EXPECT_EQ(three_.GetDebugInfo(), before);
  CBasicClass* self = &three_;
  // Copy onto itself returns the house as usual, whereas Assign answers false for the same object.
  // Both leave the contents alone.
  EXPECT_FALSE(self->Assign(&three_));
  EXPECT_EQ(three_.GetDebugInfo(), before);
}

TEST_F(HouseCopy, AssignmentAndCopyConstructionTakeEverything) {
  one_ = three_;
  EXPECT_EQ(one_.GetDebugInfo(), three_.GetDebugInfo());
  const CHouse constructed(three_);
  EXPECT_EQ(constructed.GetDebugInfo(), three_.GetDebugInfo());
}

// Moving copies: the source keeps its date and every room.
TEST_F(HouseCopy, MovingLeavesTheSourceAsItWas) {
  const std::string before = three_.GetDebugInfo();
  const CHouse constructed(std::move(three_));
  EXPECT_EQ(constructed.GetDebugInfo(), before);
  EXPECT_EQ(three_.GetDebugInfo(), before);
  // The second move takes from a house already moved from, and yields the full contents only
  // because the first one left them in place.
  one_ = std::move(three_);
  EXPECT_EQ(one_.GetDebugInfo(), before);
  EXPECT_EQ(three_.GetDebugInfo(), before);
}

TEST_F(HouseCopy, AssignThroughTheBase) {
  CBasicClass* receiver = &one_;
  EXPECT_TRUE(receiver->Assign(&three_));
  EXPECT_EQ(one_.GetDebugInfo(), three_.GetDebugInfo());

  // Taken after the successful Assign, so the refusals below must preserve the copied state and
  // not the original one.
  const std::string before = one_.GetDebugInfo();
  const CRoom room(5, 5);
  EXPECT_FALSE(receiver->Assign(&room));
  EXPECT_FALSE(receiver->Assign(nullptr));
  // A date is part of a house but not a house, so it is refused like the room and the null
  // pointer.
  EXPECT_FALSE(receiver->Assign(&kFounded));
  EXPECT_EQ(one_.GetDebugInfo(), before);
}

// Equals asks whether the receiver holds the argument's rooms, not whether both hold the same.
// With 1/1 and 2/2 against 1/1, the larger house finds the one room it is asked for, while the
// smaller one lacks 2/2.
TEST(House, EqualityIsNotSymmetric) {
  const CHouse both = HouseOf({CRoom(1, 1), CRoom(2, 2)});
  const CHouse first = HouseOf({CRoom(1, 1)});
  EXPECT_TRUE(both.Equals(first));
  EXPECT_FALSE(first.Equals(both));
  EXPECT_TRUE(both.IsEqual(&first));
  EXPECT_FALSE(first.IsEqual(&both));
  // Order of insertion does not matter.
  EXPECT_TRUE(both.Equals(HouseOf({CRoom(2, 2), CRoom(1, 1)})));
}

TEST(House, EqualityNeedsEqualDates) {
  const CHouse house = HouseOf({CRoom(1, 1)});
  // One second later than kFounded and with the same room, so the date alone decides.
  CHouse later(CDate(27, 12, 1978, 0, 0, 1));
  ASSERT_TRUE(later.Insert(CRoom(1, 1)));
  EXPECT_FALSE(house.Equals(later));
  EXPECT_FALSE(later.Equals(house));
}

TEST(House, EqualsItselfAndAnyEmptyHouseOfTheSameDate) {
  const CHouse house = HouseOf({CRoom(1, 1), CRoom(2, 2)});
  const CHouse empty(kFounded);
  EXPECT_TRUE(house.Equals(house));
  // An empty argument has no room that could be missing, so only the dates count. The reverse
  // fails, as the empty house lacks both rooms.
  EXPECT_TRUE(house.Equals(empty));
  EXPECT_FALSE(empty.Equals(house));
  EXPECT_TRUE(empty.Equals(CHouse(kFounded)));
  // Unlike Equals, IsEqual answers false when given the receiver itself.
  EXPECT_FALSE(house.IsEqual(&house));
  EXPECT_FALSE(house.IsEqual(nullptr));
  const CRoom room(1, 1);
  // The house does contain this room and is founded on kFounded, but IsEqual compares houses only
  // and does not look for a part.
  EXPECT_FALSE(house.IsEqual(&room));
  EXPECT_FALSE(house.IsEqual(&kFounded));
}

// The header of a house founded at t.
std::string HeaderAt(std::time_t t) {
  return "The house was founded on " + LocalText(t) +
         " and consists of 0 rooms: \n";
}

TEST(House, DefaultHouseIsFoundedNow) {
  // Has to be in place before the house reads the clock and stay until the expected text is made,
  // as both use local time. The zone lies 3:30 hours west of UTC, so a text rendered in UTC would
  // not match.
  const ScopedTimeZone zone("NST3:30NDT");
  const auto header = BuildNow([] { return CHouse().ToString(); });
  // The clock may pass to the next second while the house is built, so the expectation covers the
  // span from header.from to header.to instead of a single reading.
  EXPECT_EQ(header.result, ExpectedAtSomeSecond(header.result, header.from,
                                                header.to, HeaderAt));
}

// A room that calls itself valid whatever its values. A house stores it as
// a plain room, which its values then make invalid.
class CLenientRoom : public CRoom {
 public:
  using CRoom::CRoom;
  bool IsValid() const override { return true; }
};

TEST(House, ARoomOutsideTheRangeMakesTheHouseInvalidYetIsFound) {
  CHouse house = HouseOf({CRoom(1, 1)});
  // Number 0 is out of range, but Insert asks the object passed in, which says it is valid. The
  // stored copy is a plain CRoom with the strict rule, so the house turns invalid by taking it.
  ASSERT_TRUE(house.Insert(CLenientRoom(0, 5)));
  EXPECT_FALSE(house.IsValid());
  EXPECT_EQ(house.ToString(), "");
  // The invalid room's entry is the indent and the line end alone.
  EXPECT_EQ(house.GetDebugInfo(),
            "DEBUG info for 'CHouse'\n"
            "  m_dtDateOfFoundation=27.12.1978 - 00:00:00\n"
            "   m_nCount=2\n"
            "  m_vecSet=\n"
            "        Room no. 1 covers an area of 1 square feet.\n"
            "\n"
            "        \n");
  // Find compares values without asking for validity, and the same comparison makes the next
  // insert a duplicate.
  EXPECT_TRUE(house.Find(CRoom(0, 5)));
  EXPECT_FALSE(house.Insert(CLenientRoom(0, 5)));

  CHouse other(kFounded);
  ASSERT_TRUE(other.Insert(CLenientRoom(0, 5)));
  // Equality does not need valid houses either: other's only room, 0/5, is found in house, while
  // other lacks 1/1.
  EXPECT_TRUE(house.Equals(other));
  EXPECT_FALSE(other.Equals(house));
  CHouse missing(kFounded);
  // Rooms 101/5 and 0/5 are both invalid and both render as empty texts, yet they count as
  // different, so the comparison goes by the values and not by the text.
  ASSERT_TRUE(missing.Insert(CLenientRoom(101, 5)));
  EXPECT_FALSE(house.Equals(missing));
}

}  // namespace
