// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Built against a copy of the domain whose house holds at most
// ESTATE_HOUSE_ROOM_LIMIT rooms before it throws.
#include <gtest/gtest.h>

#include <string>

#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/errors/exception.h"
#include "tests/address_text.h"

namespace {

// Fills a house up to its limit and checks the insertions that follow. The fixture stores rooms 1
// to kLimit, and its tests go on with room kLimit + 1, the last one accepted. From then on a valid
// room throws, while an invalid one only returns false. The thrown errors are compared by their
// text, which takes in the text of the house that raised them.
constexpr int kLimit = ESTATE_HOUSE_ROOM_LIMIT;

class HouseLimit : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int number = 1; number <= kLimit; ++number) {
      ASSERT_TRUE(house_.Insert(CRoom(number, 1)));
    }
  }
  CHouse house_{CDate(27, 12, 1978, 0, 0, 0)};
};

TEST_F(HouseLimit, AHouseAtTheLimitTakesOneMore) {
  EXPECT_TRUE(house_.Insert(CRoom(kLimit + 1, 1)));
}

// With a limit of 3, rooms 1 to 4 go in and the next valid one throws.
TEST_F(HouseLimit, PastTheLimitAnyValidRoomRaisesTheError) {
  ASSERT_TRUE(house_.Insert(CRoom(kLimit + 1, 1)));
  const std::string before = house_.GetDebugInfo();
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
  // The duplicate throws as well instead of returning false, so the limit is checked before the
  // search for an equal room.
  for (const auto& c : cases) {
    try {
      house_.Insert(c.room);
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
    // A failed insertion leaves the house unchanged. The next case relies on that, since both
    // share one expected text.
    EXPECT_EQ(house_.GetDebugInfo(), before) << c.label;
  }
}

// Validity is checked before the limit, so even an overfull house answers false here.
TEST_F(HouseLimit, PastTheLimitAnInvalidRoomIsStillRefusedQuietly) {
  ASSERT_TRUE(house_.Insert(CRoom(kLimit + 1, 1)));
  EXPECT_FALSE(house_.Insert(CRoom(0, 1)));
  EXPECT_FALSE(house_.Insert(CCashOffice(50, 50, 0)));
}

TEST_F(HouseLimit, AnInvalidHouseRaisesAnErrorWithTheErrorLineAlone) {
  // An invalid house has an empty text, so nothing follows the error line.
  CHouse invalid(CDate(0, 0, 0, 0, 0, 0));
  for (int number = 1; number <= kLimit + 1; ++number) {
    ASSERT_TRUE(invalid.Insert(CRoom(number, 2)));
  }
  try {
    invalid.Insert(CRoom(99, 99));
    ADD_FAILURE() << "no error raised";
  } catch (const CBasicClass& error) {
    EXPECT_EQ(error.ToString(),
              "Exception CHouse::Insert: out of memory thrown.\n");
  }
}

}  // namespace
