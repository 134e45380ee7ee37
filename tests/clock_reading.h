#ifndef ESTATE_TESTS_CLOCK_READING_H_
#define ESTATE_TESTS_CLOCK_READING_H_

#include <ctime>
#include <functional>
#include <string>

// A broken-down time as "DD.MM.YYYY - hh:mm:ss", rendered by the C library.
inline std::string TextOf(const std::tm& parts) {
  char text[64];
  std::strftime(text, sizeof text, "%d.%m.%Y - %H:%M:%S", &parts);
  return text;
}

// The local time of t. localtime reads the time-zone setting afresh at each
// call.
inline std::string LocalText(std::time_t t) {
  return TextOf(*std::localtime(&t));
}

// What a text built from a clock reading taken between the seconds `from`
// and `to` should be: expected(t) for the second t that gives `actual`, or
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
