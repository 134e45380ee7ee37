// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// What Insert does at its room limit, shown at a limit a test can reach.
#include "estate/domain/house_limit.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <list>
#include <string>

#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/errors/exception.h"
#include "tests/address_text.h"

namespace {

using estate::internal::InsertRoom;

constexpr int kLimit = 3;

// A list of kLimit rooms that InsertRoom fills as Insert fills a house's
// own, and the house those rooms belong to, the source of the error: each
// room the list takes goes into the house too, so that the house's text
// shows the list.
class HouseLimit : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int number = 1; number <= kLimit; ++number) {
      ASSERT_TRUE(Insert(CRoom(number, 1)));
    }
  }
  bool Insert(const CRoom& room) {
    const bool taken = InsertRoom(rooms_, room, kLimit, house_);
    if (taken) {
      EXPECT_TRUE(house_.Insert(room));
    }
    return taken;
  }
  CHouse house_{CDate(27, 12, 1978, 0, 0, 0)};
  std::list<CRoom> rooms_;
};

TEST_F(HouseLimit, AHouseAtTheLimitTakesOneMore) {
  EXPECT_TRUE(Insert(CRoom(kLimit + 1, 1)));
  EXPECT_EQ(rooms_.size(), static_cast<std::size_t>(kLimit + 1));
}

TEST_F(HouseLimit, PastTheLimitAnyValidRoomRaisesTheError) {
  ASSERT_TRUE(Insert(CRoom(kLimit + 1, 1)));
  const std::list<CRoom> before = rooms_;
  std::string expectedText =
      "Exception CHouse::Insert: out of memory thrown.\n"
      "The house was founded on 27.12.1978 - 00:00:00 and consists of " +
      std::to_string(kLimit + 1) + " rooms: \n";
  for (int number = 1; number <= kLimit + 1; ++number) {
    expectedText += "   Room no. " + std::to_string(number) +
                    " covers an area of 1 square feet.\n\n";
  }

  static const struct {
    const char* label;
    CCashOffice room;
  } cases[] = {
      {"new room", CCashOffice(50, 50, 1)},
      {"duplicate of a stored room", CCashOffice(1, 1, 1)},
  };
  for (const auto& c : cases) {
    try {
      Insert(c.room);
      ADD_FAILURE() << c.label << ": no error raised";
    } catch (const CException& error) {
      EXPECT_EQ(error.ToString(), expectedText) << c.label;
      EXPECT_EQ(error.GetDebugInfo(),
                "DEBUG info for 'CException'\n"
                "   m_strError=CHouse::Insert: out of memory\n"
                "   m_pSource=" +
                    AddressText(&house_) + "\n")
          << c.label;
      EXPECT_TRUE(
          error.Equals(CException("CHouse::Insert: out of memory", &house_)))
          << c.label << ": the source is the house";
    }
    EXPECT_EQ(rooms_, before) << c.label;
  }
}

TEST_F(HouseLimit, PastTheLimitAnInvalidRoomIsStillRefusedQuietly) {
  ASSERT_TRUE(Insert(CRoom(kLimit + 1, 1)));
  EXPECT_FALSE(Insert(CRoom(0, 1)));
  EXPECT_FALSE(Insert(CCashOffice(50, 50, 0)));
}

TEST_F(HouseLimit, AnInvalidHouseRaisesAnErrorWithTheErrorLineAlone) {
  const CHouse invalid(CDate(0, 0, 0, 0, 0, 0));
  std::list<CRoom> rooms;
  for (int number = 1; number <= kLimit + 1; ++number) {
    ASSERT_TRUE(InsertRoom(rooms, CRoom(number, 2), kLimit, invalid));
  }
  try {
    InsertRoom(rooms, CRoom(99, 99), kLimit, invalid);
    ADD_FAILURE() << "no error raised";
  } catch (const CBasicClass& error) {
    EXPECT_EQ(error.ToString(),
              "Exception CHouse::Insert: out of memory thrown.\n");
  }
}

}  // namespace
