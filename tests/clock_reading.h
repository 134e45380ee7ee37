// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_TESTS_CLOCK_READING_H_
#define ESTATE_TESTS_CLOCK_READING_H_

#include <ctime>
#include <functional>
#include <string>
#include <utility>

// A broken-down time as "DD.MM.YYYY - hh:mm:ss", rendered by the C library.
inline std::string TextOf(const std::tm& parts) {
  char text[64];
  std::strftime(text, sizeof text, "%d.%m.%Y - %H:%M:%S", &parts);
  return text;
}

// Has the C library read the time-zone setting (TZ) again.
inline void ReadTimeZoneSetting() {
#ifdef _WIN32
  _tzset();
#else
  tzset();
#endif
}

// The local time of t, as the time-zone setting in force now has it: the
// setting is read first, as the Windows C runtime's localtime reads it once
// only.
inline std::string LocalText(std::time_t t) {
  ReadTimeZoneSetting();
  return TextOf(*std::localtime(&t));
}

// A result built from a clock reading, and the seconds `from` and `to` of
// the clock just before and just after it was built.
template <typename Result>
struct BuiltNow {
  Result result;
  std::time_t from;
  std::time_t to;
};

// Calls build(), which reads the clock, between two readings of the clock.
template <typename Build>
auto BuildNow(const Build& build) -> BuiltNow<decltype(build())> {
  const std::time_t from = std::time(nullptr);
  auto result = build();
  const std::time_t to = std::time(nullptr);
  return {std::move(result), from, to};
}

// What `actual`, a text built from a clock reading taken between the seconds
// `from` and `to`, should be: expected(t) for the second t that gives it, or
// expected(from) when none does, so that a comparison shows the difference.
inline std::string ExpectedAtSomeSecond(
    const std::string& actual, std::time_t from, std::time_t to,
    const std::function<std::string(std::time_t)>& expected) {
  for (std::time_t t = from; t <= to; ++t) {
    if (expected(t) == actual) {
      return actual;
    }
  }
  return expected(from);
}

#endif  // ESTATE_TESTS_CLOCK_READING_H_
