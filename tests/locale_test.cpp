// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Every text is written with plain decimal digits, whatever locale the
// program around the library has made global.
#include <gtest/gtest.h>

#include <locale>
#include <sstream>
#include <string>

#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"
#include "estate/errors/exception.h"
#include "tests/address_text.h"

namespace {

// Groups every digit on its own, with ',' between groups: 1978 would show
// as 1,9,7,8.
class EveryDigitGrouped : public std::numpunct<char> {
 protected:
  char do_thousands_sep() const override { return ','; }
  // The string holds one character whose value is 1, not the digit '1'. The last group size
  // repeats, so each group has one digit.
  std::string do_grouping() const override { return "\1"; }
};

// Changes a setting of the whole process for the length of one test. Streams take the global
// locale when they are constructed, so only those built after SetUp are affected.
class GroupingLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // global returns the locale it replaces, which TearDown needs. The new locale owns the facet
    // and deletes it, so no delete belongs here.
    saved_ = std::locale::global(
        std::locale(std::locale::classic(), new EveryDigitGrouped));
  }
  void TearDown() override { std::locale::global(saved_); }

 private:
  std::locale saved_;
};

TEST_F(GroupingLocale, TextsKeepPlainDigits) {
  // The global locale is in force: a stream built now groups its digits.
  std::ostringstream probe;
  probe << 1978;
  // Stops the test if the grouping is not in force, because the checks below would then pass
  // without proving anything.
  ASSERT_EQ(probe.str(), "1,9,7,8");

  // Every part has at least two digits, so grouping would show in each: 27 would become 2,7.
  const CDate date(27, 12, 1978, 10, 20, 30);
  EXPECT_EQ(date.ToString(), "27.12.1978 - 10:20:30");
  EXPECT_EQ(date.GetDebugInfo(),
            "DEBUG info for 'CDate'\n"
            "      m_nDay    = 27\n"
            "      m_nMonth  = 12\n"
            "      m_nYear   = 1978\n"
            "      m_nHour   = 10\n"
            "      m_nMinute = 20\n"
            "      m_nSecond = 30\n");

  const CCashOffice office(100, 99, 100);
  EXPECT_EQ(office.ToString(),
            "Room no. 100 covers an area of 99 square feet.\n"
            " Counter no. 100.\n");
  EXPECT_EQ(office.GetDebugInfo(),
            "DEBUG info for 'CRoom'\n"
            "      m_nArea         = 99\n"
            "      m_nNumberOfRoom = 100\n"
            "DEBUG info for 'CCashOffice'\n"
            "      m_nNumberOfCounter = 100\n");

  // Ten rooms are needed to give the count a second digit; 9 would look the same with grouping.
  CHouse house(date);
  for (int number = 1; number <= 10; ++number) {
    ASSERT_TRUE(house.Insert(CRoom(number, 10)));
  }
  std::string rooms;
  // std::to_string does not use the facet, so the expected text keeps plain digits.
  for (int number = 1; number <= 10; ++number) {
    rooms += "        Room no. " + std::to_string(number) +
             " covers an area of 10 square feet.\n\n";
  }
  EXPECT_EQ(house.GetDebugInfo(),
            "DEBUG info for 'CHouse'\n"
            "  m_dtDateOfFoundation=27.12.1978 - 10:20:30\n"
            "   m_nCount=10\n"
            "  m_vecSet=\n" +
                rooms);

  const CException error("m", &office);
  EXPECT_EQ(error.GetDebugInfo(),
            "DEBUG info for 'CException'\n"
            "   m_strError=m\n"
            "   m_pSource=" +
                AddressText(&office) + "\n");
}

}  // namespace
