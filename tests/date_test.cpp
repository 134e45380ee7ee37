// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/domain/date.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "estate/domain/local_time.h"
#include "tests/clock_reading.h"
#include "tests/scoped_time_zone.h"

namespace {

TEST(Date, ValidityFollowsCalendarAndClock) {
  static const struct {
    const char* label;
    unsigned day, month, year, hour, minute, second;
    bool valid;
  } cases[] = {
      {"27.12.1978", 27, 12, 1978, 0, 0, 0, true},
      {"29.02.2000 (divisible by 400)", 29, 2, 2000, 0, 0, 0, true},
      {"29.02.2004 (divisible by 4)", 29, 2, 2004, 0, 0, 0, true},
      {"29.02.0 (year 0 is a leap year)", 29, 2, 0, 0, 0, 0, true},
      {"29.02.1900 (century)", 29, 2, 1900, 0, 0, 0, false},
      {"29.02.1978", 29, 2, 1978, 0, 0, 0, false},
      {"28.02.1978", 28, 2, 1978, 0, 0, 0, true},
      {"30.02.2000", 30, 2, 2000, 0, 0, 0, false},
      {"31.01", 31, 1, 1978, 0, 0, 0, true},
      {"31.04", 31, 4, 1978, 0, 0, 0, false},
      {"30.04", 30, 4, 1978, 0, 0, 0, true},
      {"31.12", 31, 12, 1978, 0, 0, 0, true},
      {"day 0", 0, 1, 1978, 0, 0, 0, false},
      {"month 0", 1, 0, 1978, 0, 0, 0, false},
      {"month 13", 1, 13, 1978, 0, 0, 0, false},
      {"month UINT_MAX", 1, UINT_MAX, 1978, 0, 0, 0, false},
      {"day UINT_MAX", UINT_MAX, 1, 1978, 0, 0, 0, false},
      {"year UINT_MAX", 1, 1, UINT_MAX, 0, 0, 0, true},
      {"23:59:59", 1, 1, 1978, 23, 59, 59, true},
      {"hour 24", 1, 1, 1978, 24, 0, 0, false},
      {"minute 60", 1, 1, 1978, 0, 60, 0, false},
      {"second 60", 1, 1, 1978, 0, 0, 60, false},
      {"hour UINT_MAX", 1, 1, 1978, UINT_MAX, 0, 0, false},
      {"0.0.0 0:0:0", 0, 0, 0, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    const CDate date(c.day, c.month, c.year, c.hour, c.minute, c.second);
    EXPECT_EQ(date.IsValid(), c.valid) << c.label;
  }
}

// The last day of every month, in a common and in a leap year: that day is
// valid, the next one is not.
TEST(Date, EveryMonthEndsOnItsLastDay) {
  static const struct {
    unsigned month, year, lastDay;
  } cases[] = {
      {1, 1978, 31}, {2, 1978, 28},  {3, 1978, 31},  {4, 1978, 30},
      {5, 1978, 31}, {6, 1978, 30},  {7, 1978, 31},  {8, 1978, 31},
      {9, 1978, 30}, {10, 1978, 31}, {11, 1978, 30}, {12, 1978, 31},
      {1, 2000, 31}, {2, 2000, 29},  {3, 2000, 31},  {4, 2000, 30},
      {5, 2000, 31}, {6, 2000, 30},  {7, 2000, 31},  {8, 2000, 31},
      {9, 2000, 30}, {10, 2000, 31}, {11, 2000, 30}, {12, 2000, 31},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(CDate(c.lastDay, c.month, c.year, 0, 0, 0).IsValid())
        << c.lastDay << "." << c.month << "." << c.year;
    EXPECT_FALSE(CDate(c.lastDay + 1, c.month, c.year, 0, 0, 0).IsValid())
        << c.lastDay + 1 << "." << c.month << "." << c.year;
  }
}

TEST(Date, LeapYears) {
  static const struct {
    unsigned year;
    bool leap;
  } cases[] = {{0, true},
               {4, true},
               {100, false},
               {400, true},
               {1900, false},
               {1978, false},
               {2000, true},
               {2004, true},
               {2100, false},
               {4294967292U, true},
               {UINT_MAX, false},
               // A century beyond INT_MAX: signed arithmetic would see
               // the year -196 and call it a leap year.
               {4294967100U, false},
               {4294967200U, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
  }
}

TEST(Date, RendersZeroPaddedPartsAndFullYear) {
  static const struct {
    CDate date;
    const char* text;
  } cases[] = {
      {CDate(27, 12, 1978, 0, 0, 0), "27.12.1978 - 00:00:00"},
      {CDate(5, 3, 1978, 7, 8, 9), "05.03.1978 - 07:08:09"},
      {CDate(1, 1, 99, 23, 59, 59), "01.01.99 - 23:59:59"},
      {CDate(1, 1, 0, 0, 0, 0), "01.01.0 - 00:00:00"},
      {CDate(31, 12, UINT_MAX, 12, 30, 45), "31.12.4294967295 - 12:30:45"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.date.ToString(), c.text);
  }
}

TEST(Date, InvalidDateRendersEmptyButDumpsEveryPart) {
  const CDate zero(0, 0, 0, 0, 0, 0);
  EXPECT_EQ(zero.ToString(), "");
  EXPECT_EQ(zero.GetDebugInfo(),
            "DEBUG info for 'CDate'\n"
            "      m_nDay    = 0\n"
            "      m_nMonth  = 0\n"
            "      m_nYear   = 0\n"
            "      m_nHour   = 0\n"
            "      m_nMinute = 0\n"
            "      m_nSecond = 0\n");

  const CDate wide(UINT_MAX, 13, 2026, 24, 60, 61);
  EXPECT_EQ(wide.ToString(), "");
  EXPECT_EQ(wide.GetDebugInfo(),
            "DEBUG info for 'CDate'\n"
            "      m_nDay    = 4294967295\n"
            "      m_nMonth  = 13\n"
            "      m_nYear   = 2026\n"
            "      m_nHour   = 24\n"
            "      m_nMinute = 60\n"
            "      m_nSecond = 61\n");
}

TEST(Date, CopyAndEqualsCoverEveryPart) {
  const CDate base(27, 12, 1978, 10, 20, 30);
  const CDate differing[] = {
      CDate(28, 12, 1978, 10, 20, 30), CDate(27, 11, 1978, 10, 20, 30),
      CDate(27, 12, 1979, 10, 20, 30), CDate(27, 12, 1978, 11, 20, 30),
      CDate(27, 12, 1978, 10, 21, 30), CDate(27, 12, 1978, 10, 20, 31)};
  for (const auto& other : differing) {
    EXPECT_FALSE(base.Equals(other)) << other.GetDebugInfo();
    EXPECT_FALSE(other.Equals(base)) << other.GetDebugInfo();
    CDate copy = other;
    EXPECT_TRUE(&copy.Copy(base) == &copy);
    EXPECT_TRUE(copy.Equals(base));
    EXPECT_EQ(copy.GetDebugInfo(), base.GetDebugInfo());
  }
  EXPECT_TRUE(base.Equals(base));
  // Invalid dates compare by their parts too.
  EXPECT_TRUE(CDate(0, 0, 0, 0, 0, 0).Equals(CDate(0, 0, 0, 0, 0, 0)));
}

// Six different values, so an accessor that returns another part fails; an
// impossible date is shown as stored.
TEST(Date, AccessorsReturnEachPartAsStored) {
  const CDate date(31, 2, 1978, 24, 60, 61);
  EXPECT_EQ(date.GetDay(), 31U);
  EXPECT_EQ(date.GetMonth(), 2U);
  EXPECT_EQ(date.GetYear(), 1978U);
  EXPECT_EQ(date.GetHour(), 24U);
  EXPECT_EQ(date.GetMinute(), 60U);
  EXPECT_EQ(date.GetSecond(), 61U);
}

CDate Converted(std::time_t reading) {
  unsigned d = 1, mo = 1, y = 1, h = 1, mi = 1, s = 1;
  estate::internal::ConvertClockReading(reading, &d, &mo, &y, &h, &mi, &s);
  return CDate(d, mo, y, h, mi, s);
}

// The text of the reading -2, just before the clock's failure value: an
// ordinary reading. The Windows C runtime converts no time before 1970, which
// gives the zero date there, as any reading that cannot be converted does.
#ifdef _WIN32
constexpr const char* kJustBefore1970 = "";
#else
constexpr const char* kJustBefore1970 = "31.12.1969 - 23:59:58";
#endif

TEST(Date, ConvertsToLocalTimeOfTheZone) {
  static const struct {
    const char* zone;
    std::time_t reading;
    const char* text;
  } cases[] = {
      // 2001-09-09 01:46:40 UTC.
      {"UTC0", 1000000000, "09.09.2001 - 01:46:40"},
      {"NPT-5:45", 1000000000, "09.09.2001 - 07:31:40"},  // UTC+05:45
      {"EST5", 1000000000, "08.09.2001 - 20:46:40"},      // UTC-05:00
      {"UTC0", 0, "01.01.1970 - 00:00:00"},
      {"UTC0", -2, kJustBefore1970},
  };
  for (const auto& c : cases) {
    const ScopedTimeZone zone(c.zone);
    EXPECT_EQ(Converted(c.reading).ToString(), c.text)
        << c.zone << " " << c.reading;
  }
}

TEST(Date, UnreadableClockGivesTheInvalidZeroDate) {
  const CDate zero(0, 0, 0, 0, 0, 0);
  std::vector<std::time_t> unreadable = {static_cast<std::time_t>(-1)};
  // Where time_t reaches beyond the years a broken-down time can hold, its
  // largest value cannot be converted; a 32-bit time_t converts every value.
  constexpr std::time_t kMax = std::numeric_limits<std::time_t>::max();
  constexpr std::time_t kSecondsPerYear = 31556952;  // 365.2425 days
  if (kMax / kSecondsPerYear > INT_MAX) {
    unreadable.push_back(kMax);
  }
  for (const std::time_t reading : unreadable) {
    const CDate converted = Converted(reading);
    EXPECT_TRUE(converted.Equals(zero)) << converted.GetDebugInfo();
    EXPECT_EQ(converted.ToString(), "") << reading;
  }
}

// The clock's edges. A zone that counts leap seconds reads second 60 at one,
// which a date gives as the minute's last second, a real time. The years a
// date can hold from a reading run from 0 to the last a broken-down time
// holds, after which no reading converts: a reading outside gives the zero
// date. The Windows C runtime reads no zone of leap seconds and converts no
// reading before 1970; a 32-bit time_t holds none of the years' edges.
TEST(Date, ClockEdgesGiveRealTimesOrTheZeroDate) {
#ifdef _WIN32
  GTEST_SKIP() << "the Windows C runtime reaches none of these edges";
#endif
  const CDate zero(0, 0, 0, 0, 0, 0);
  static const struct {
    const char* zone;
    std::int64_t reading;
    const char* text;
  } cases[] = {
      // The leap second 31.12.2016 23:59:60 UTC, and the seconds around it.
      {"right/UTC", 1483228825, "31.12.2016 - 23:59:59"},
      {"right/UTC", 1483228826, "31.12.2016 - 23:59:59"},
      {"right/UTC", 1483228827, "01.01.2017 - 00:00:00"},
      // The first second of year 0, and the last of year -1.
      {"UTC0", -62167219200, "01.01.0 - 00:00:00"},
      {"UTC0", -62167219201, ""},
      // The last second of the year INT_MAX + 1900, and the one after it.
      {"UTC0", 67768036191676799, "31.12.2147485547 - 23:59:59"},
      {"UTC0", 67768036191676800, ""},
  };
  for (const auto& c : cases) {
    const auto reading = static_cast<std::time_t>(c.reading);
    if (reading != c.reading) {
      continue;  // beyond this time_t
    }
    const ScopedTimeZone zone(c.zone);
    const CDate converted = Converted(reading);
    EXPECT_EQ(converted.ToString(), c.text) << c.zone << " " << c.reading;
    if (*c.text == '\0') {
      EXPECT_TRUE(converted.Equals(zero)) << converted.GetDebugInfo();
    }
  }
}

TEST(Date, DefaultIsTheCurrentLocalTime) {
  const ScopedTimeZone zone("NPT-5:45");
  const auto now = BuildNow([] { return CDate().ToString(); });
  EXPECT_EQ(now.result,
            ExpectedAtSomeSecond(now.result, now.from, now.to, LocalText));
}

TEST(Date, ClockReadsTheTimeZoneInForceAtEachReading) {
  const ScopedTimeZone zone("UTC0");
  // The program changes its zone and tells the C library nothing more.
  PutTimeZoneSetting("NPT-5:45");
  const auto now = BuildNow([] { return CDate().ToString(); });
  EXPECT_EQ(now.result,
            ExpectedAtSomeSecond(now.result, now.from, now.to, LocalText));
  // The reference is the new zone's: never the old zone's time.
  EXPECT_NE(LocalText(now.from), TextOf(*std::gmtime(&now.from)));
}

}  // namespace
