// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// The standard vocabulary of every class: <<, == and !=, the order of
// dates, and the hashes, in the containers that build on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "estate/core/basic_class.h"
#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"
#include "estate/errors/exception.h"

namespace {

// Checks that streaming, comparing, ordering and hashing agree with the objects' own texts and
// values. Streamed takes a CBasicClass reference, so what it returns depends on the class at run
// time, while Compare keeps the static types of its arguments because they affect how a cash
// office is compared. The container tests build on the order of dates and on equal values having
// equal hashes. ExpectSpread then measures how well the hashes tell different values apart.
std::string Streamed(const CBasicClass& object) {
  std::ostringstream os;
  os << object;
  return os.str();
}

TEST(Streaming, WritesTheMostDerivedClassText) {
  const CCashOffice office(10, 20, 1);
  const CBasicClass& base = office;
  EXPECT_EQ(Streamed(base),
            "Room no. 10 covers an area of 20 square feet.\n"
            " Counter no. 1.\n");
  // Neither the CBasicClass nor the CRoom reference may cut the text down to the room part.
  const CRoom& room = office;
  EXPECT_EQ(Streamed(room), Streamed(base));

  CHouse house(CDate(27, 12, 1978, 0, 0, 0));
  // The house keeps only the room part of the office, so the counter line is absent from its text.
  ASSERT_TRUE(house.Insert(office));
  EXPECT_EQ(Streamed(house),
            "The house was founded on 27.12.1978 - 00:00:00 and consists of "
            "1 rooms: \n"
            "   Room no. 10 covers an area of 20 square feet.\n\n");
}

TEST(Streaming, ChainsAndLeavesTheStreamsFormattingAlone) {
  std::ostringstream os;
  // The date text has 21 characters, so a width of 30 puts 9 fill characters before it. The width
  // then falls back to 0, and what follows is not padded.
  os.width(30);
  os.fill('*');
  os << CDate(5, 3, 1978, 7, 8, 9) << '|' << CRoom(1, 2) << 42;
  // The width applies to the whole text, as for a string, and is used up.
  EXPECT_EQ(os.str(),
            "*********05.03.1978 - 07:08:09|"
            "Room no. 1 covers an area of 2 square feet.\n42");
}

TEST(Streaming, InvalidObjectWritesNothing) {
  const CRoom invalidRoom(0, 20);
  // 1900 is divisible by 100 but not by 400, so it is no leap year and has no 29 February.
  const CDate invalidDate(29, 2, 1900, 0, 0, 0);
  // An exception without a source counts as invalid, so even its message is not written.
  const CException noSource("message", nullptr);
  std::ostringstream os;
  os << '[' << invalidRoom << invalidDate << noSource << ']';
  EXPECT_TRUE(os.good());
  EXPECT_EQ(os.str(), "[]");
}

// Holds results instead of the objects compared, so that pairs of different classes fit into one
// array.
struct EqualityCase {
  const char* label;
  bool equal;
  bool notEqual;
  bool expected;
};

// Evaluates == and != with the static types a caller's code has.
template <class Lhs, class Rhs>
EqualityCase Compare(const char* label, const Lhs& lhs, const Rhs& rhs,
                     bool expected) {
  // Both operators are really called; != is not derived here from the result of ==.
  return {label, lhs == rhs, lhs != rhs, expected};
}

TEST(Equality, EachClassComparesByItsOwnEquals) {
  const CDate date(27, 12, 1978, 0, 0, 0);
  const CRoom room(10, 20);
  const CCashOffice office(10, 20, 1);
  const CCashOffice otherCounter(10, 20, 2);
  // The references change only the static type. Seen as rooms, the two offices are equal although
  // their counters are 1 and 2.
  const CRoom& officeAsRoom = office;
  const CRoom& otherCounterAsRoom = otherCounter;
  // The source is compared by address. An error that points to officeAsRoom differs from this one
  // although that object equals room in number and area.
  const CException error("message", &room);
  const EqualityCase cases[] = {
      Compare("date, itself", date, date, true),
      Compare("date, same parts", date, CDate(27, 12, 1978, 0, 0, 0), true),
      Compare("date, other day", date, CDate(28, 12, 1978, 0, 0, 0), false),
      Compare("date, other month", date, CDate(27, 11, 1978, 0, 0, 0), false),
      Compare("date, other year", date, CDate(27, 12, 1979, 0, 0, 0), false),
      Compare("date, other hour", date, CDate(27, 12, 1978, 1, 0, 0), false),
      Compare("date, other minute", date, CDate(27, 12, 1978, 0, 1, 0), false),
      Compare("date, other second", date, CDate(27, 12, 1978, 0, 0, 1), false),
      Compare("invalid dates, same parts", CDate(0, 0, 0, 0, 0, 0),
              CDate(0, 0, 0, 0, 0, 0), true),
      Compare("room, itself", room, room, true),
      Compare("room, same number and area", room, CRoom(10, 20), true),
      Compare("room, other area", room, CRoom(10, 21), false),
      Compare("room, other number", room, CRoom(11, 20), false),
      Compare("room, number and area swapped", room, CRoom(20, 10), false),
      Compare("invalid rooms, same values", CRoom(0, -5), CRoom(0, -5), true),
      Compare("office, itself", office, office, true),
      Compare("office, same three", office, CCashOffice(10, 20, 1), true),
      Compare("office, other counter", office, otherCounter, false),
      Compare("office, other area", office, CCashOffice(10, 21, 1), false),
      Compare("office, other number", office, CCashOffice(11, 20, 1), false),
      Compare("room, office of its room", room, office, true),
      Compare("office, room of its room", office, room, true),
      Compare("room, office of another room", room, CCashOffice(10, 21, 1),
              false),
      Compare("offices seen as rooms, other counters", officeAsRoom,
              otherCounterAsRoom, true),
      Compare("error, itself", error, error, true),
      Compare("error, same message and source", error,
              CException("message", &room), true),
      Compare("error, same message, an equal source", error,
              CException("message", &officeAsRoom), false),
      Compare("error, same source, message a prefix", error,
              CException("messag", &room), false),
      Compare("error, same source, message longer", error,
              CException("message ", &room), false),
      Compare("errors without a source", CException("message", nullptr),
              CException("message", nullptr), true),
  };
  for (const EqualityCase& c : cases) {
    EXPECT_EQ(c.equal, c.expected) << c.label;
    // Holds != to being the opposite of ==, separately from whether == gave the expected result.
    EXPECT_NE(c.notEqual, c.equal) << c.label;
  }
  // Across the two classes == is not transitive.
  EXPECT_TRUE(room == office && room == otherCounter);
  // Two offices compare their counters as well, here 1 against 2. The room equals both because it
  // has no counter to compare.
  EXPECT_FALSE(office == otherCounter);
}

// In the cases from year to minute, the earlier date has the larger value in at least one smaller
// part: 31.12.1977 23:59:59 comes before 1.1.1978 00:00:00. An order that looked at a smaller part
// first would fail. Dates are not checked for validity before they are compared.
TEST(DateOrder, EachPartDecidesWhenTheLargerOnesAreEqual) {
  static const struct {
    const char* decides;
    // The parts are unsigned. Year 4000000000 would turn negative in a signed 32-bit comparison
    // and come before 2147483647.
    CDate earlier, later;
  } cases[] = {
      {"year", {31, 12, 1977, 23, 59, 59}, {1, 1, 1978, 0, 0, 0}},
      {"month", {31, 1, 1978, 23, 59, 59}, {1, 2, 1978, 0, 0, 0}},
      {"day", {1, 2, 1978, 23, 59, 59}, {2, 2, 1978, 0, 0, 0}},
      {"hour", {2, 2, 1978, 10, 59, 59}, {2, 2, 1978, 11, 0, 0}},
      {"minute", {2, 2, 1978, 11, 5, 59}, {2, 2, 1978, 11, 6, 0}},
      {"second", {2, 2, 1978, 11, 6, 7}, {2, 2, 1978, 11, 6, 8}},
      {"a year past 2^31",
       {1, 1, 2147483647U, 0, 0, 0},
       {1, 1, 4000000000U, 0, 0, 0}},
      {"invalid parts alike", {0, 13, 5, 99, 0, 0}, {0, 13, 5, 99, 0, 1}},
  };
  for (const auto& c : cases) {
    // All four operators are tried in both directions, so one that has its operands swapped or
    // accepts equality cannot pass unnoticed.
    EXPECT_TRUE(c.earlier < c.later) << c.decides;
    EXPECT_FALSE(c.later < c.earlier) << c.decides;
    EXPECT_TRUE(c.later > c.earlier) << c.decides;
    EXPECT_FALSE(c.earlier > c.later) << c.decides;
    EXPECT_TRUE(c.earlier <= c.later) << c.decides;
    EXPECT_FALSE(c.later <= c.earlier) << c.decides;
    EXPECT_TRUE(c.later >= c.earlier) << c.decides;
    EXPECT_FALSE(c.earlier >= c.later) << c.decides;
  }
}

// The set and the map below take two keys for the same when neither is less than the other, so <
// must be false both ways for equal dates.
TEST(DateOrder, EqualDatesAreNeitherBeforeTheOther) {
  const CDate date(27, 12, 1978, 0, 0, 0);
  const CDate same(27, 12, 1978, 0, 0, 0);
  EXPECT_FALSE(date < same);
  EXPECT_FALSE(same < date);
  EXPECT_FALSE(date > same);
  EXPECT_TRUE(date <= same);
  EXPECT_TRUE(date >= same);
}

TEST(Containers, OrderedByDate) {
  // Four dates go in unsorted and one of them twice, so three lines come out in order of time.
  const std::set<CDate> dates = {
      CDate(1, 1, 2000, 0, 0, 0), CDate(27, 12, 1978, 0, 0, 0),
      CDate(31, 12, 1999, 23, 59, 59), CDate(27, 12, 1978, 0, 0, 0)};
  std::string text;
  for (const CDate& date : dates) {
    text += date.ToString() + "\n";
  }
  EXPECT_EQ(text,
            "27.12.1978 - 00:00:00\n"
            "31.12.1999 - 23:59:59\n"
            "01.01.2000 - 00:00:00\n");

  std::map<CDate, std::string> events;
  events[CDate(1, 1, 2000, 0, 0, 0)] = "new year";
  events[CDate(27, 12, 1978, 0, 0, 0)] = "founded";
  // An equal key built anew finds the existing entry. The text is appended there and the size
  // stays 2.
  events[CDate(1, 1, 2000, 0, 0, 0)] += ", again";
  ASSERT_EQ(events.size(), 2U);
  EXPECT_EQ(events.begin()->second, "founded");
  EXPECT_EQ(events.rbegin()->second, "new year, again");
}

TEST(Containers, UnorderedByHash) {
  std::unordered_set<CDate> dates = {CDate(27, 12, 1978, 0, 0, 0),
                                     CDate(27, 12, 1978, 0, 0, 1)};
  // insert reports in second whether the element is new; an equal date is already stored.
  EXPECT_FALSE(dates.insert(CDate(27, 12, 1978, 0, 0, 0)).second);
  EXPECT_EQ(dates.size(), 2U);
  EXPECT_EQ(dates.count(CDate(27, 12, 1978, 0, 0, 1)), 1U);
  EXPECT_EQ(dates.count(CDate(27, 12, 1978, 0, 1, 0)), 0U);

  // A cash office goes in as the room it is: its counter is lost.
  std::unordered_set<CRoom> rooms = {CRoom(10, 20), CRoom(11, 20)};
  EXPECT_FALSE(rooms.insert(CCashOffice(10, 20, 5)).second);
  EXPECT_TRUE(rooms.insert(CRoom(20, 10)).second);
  // Two rooms from the start and the one with number and area swapped; the office added nothing.
  EXPECT_EQ(rooms.size(), 3U);

  // Cash offices count their counters.
  std::unordered_set<CCashOffice> offices = {CCashOffice(10, 20, 1)};
  EXPECT_TRUE(offices.insert(CCashOffice(10, 20, 2)).second);
  EXPECT_FALSE(offices.insert(CCashOffice(10, 20, 1)).second);
  EXPECT_EQ(offices.size(), 2U);

  // The mapped values count the uses of a room. A new key starts at 0, so two increments give 2,
  // and the room with 1 and 2 swapped has its own entry.
  std::unordered_map<CRoom, int> areaByRoom;
  areaByRoom[CRoom(1, 2)] += 1;
  areaByRoom[CRoom(1, 2)] += 1;
  areaByRoom[CRoom(2, 1)] += 1;
  EXPECT_EQ(areaByRoom.at(CRoom(1, 2)), 2);
  EXPECT_EQ(areaByRoom.at(CRoom(2, 1)), 1);
}

TEST(Hashing, EqualObjectsHashAlike) {
  EXPECT_EQ(std::hash<CDate>()(CDate(27, 12, 1978, 0, 0, 0)),
            std::hash<CDate>()(CDate(27, 12, 1978, 0, 0, 0)));
  // A room equals an office with the same number and area, so the room hash must not depend on the
  // counter, here 3.
  EXPECT_EQ(std::hash<CRoom>()(CRoom(10, 20)),
            std::hash<CRoom>()(CCashOffice(10, 20, 3)));
  EXPECT_EQ(std::hash<CCashOffice>()(CCashOffice(10, 20, 3)),
            std::hash<CCashOffice>()(CCashOffice(10, 20, 3)));
}

// Expects hashes that rarely collide (at most one in a thousand values
// shares a hash with another) and that spread over the 1,024 buckets of
// their lowest ten bits with no bucket holding over twice the average.
void ExpectSpread(std::vector<std::size_t> hashes, const char* label) {
  const std::size_t nValues = hashes.size();
  std::vector<std::size_t> buckets(1024, 0);
  for (const std::size_t nHash : hashes) {
    ++buckets[nHash % buckets.size()];
  }
  // unique drops only neighbours that are equal, so the hashes must be sorted first. The vector is
  // a copy, and the caller's order is left alone.
  std::sort(hashes.begin(), hashes.end());
  const auto nDistinct = static_cast<std::size_t>(
      std::unique(hashes.begin(), hashes.end()) - hashes.begin());
  // Multiplying both sides avoids a rounded quotient. Of 10,000 values at least 9,990 must have
  // different hashes.
  EXPECT_GE(nDistinct * 1000, nValues * 999) << label;
  const std::size_t nFullest =
      *std::max_element(buckets.begin(), buckets.end());
  // The extra 10 leaves room for chance when the average is small. For 10,000 values the bound is
  // 20000 / 1024 + 10 = 29, against an average of just under 10; for 86,400 values it is 178.
  EXPECT_LE(nFullest, 2 * nValues / buckets.size() + 10) << label;
}

// Each series varies some parts and keeps the others fixed, so a part that is poorly mixed into
// the hash shows up under its own label.
TEST(Hashing, ValuesThatDifferInOnePartRarelyCollide) {
  std::vector<std::size_t> rooms;
  std::vector<std::size_t> offices;
  for (int nNumber = 1; nNumber <= 100; ++nNumber) {
    for (int nArea = 1; nArea <= 100; ++nArea) {
      rooms.push_back(std::hash<CRoom>()(CRoom(nNumber, nArea)));
      // The counter stays at 7, so the spread has to come from number and area alone.
      offices.push_back(
          std::hash<CCashOffice>()(CCashOffice(nNumber, nArea, 7)));
    }
  }
  ExpectSpread(rooms, "rooms by number and area");
  ExpectSpread(offices, "cash offices by number and area");

  std::vector<std::size_t> counters;
  // Goes far beyond the counters a house accepts. Hashing does not need a valid office, and the
  // larger range gives enough values to fill the buckets.
  for (int nCounter = 1; nCounter <= 10000; ++nCounter) {
    counters.push_back(std::hash<CCashOffice>()(CCashOffice(5, 5, nCounter)));
  }
  ExpectSpread(counters, "cash offices by counter");

  std::vector<std::size_t> timesOfDay;
  // Splits the second of the day into its parts: 3661 gives 3661 / 3600 = 1 hour, 61 % 60 = 1
  // minute and 3661 % 60 = 1 second.
  for (unsigned nSecond = 0; nSecond < 24U * 60U * 60U; ++nSecond) {
    timesOfDay.push_back(std::hash<CDate>()(CDate(
        1, 1, 2000, nSecond / 3600U, nSecond / 60U % 60U, nSecond % 60U)));
  }
  ExpectSpread(timesOfDay, "the seconds of a day");

  std::vector<std::size_t> days;
  std::vector<std::size_t> years;
  // Counts through days, then months, then years, with 31 * 12 = 372 values to a year. 400 gives
  // day 400 % 31 + 1 = 29, month 12 % 12 + 1 = 1 and year 2001. No combination repeats; some, such
  // as 31 February for 61, are not real days, which does not matter for a hash.
  for (unsigned nValue = 0; nValue < 10000U; ++nValue) {
    days.push_back(
        std::hash<CDate>()(CDate(nValue % 31U + 1U, nValue / 31U % 12U + 1U,
                                 2000U + nValue / 372U, 0, 0, 0)));
    years.push_back(std::hash<CDate>()(CDate(1, 1, nValue, 0, 0, 0)));
  }
  ExpectSpread(days, "days, months and years");
  ExpectSpread(years, "years");
}

}  // namespace
