// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/domain/local_time.h"

#include <algorithm>
#include <climits>
#include <ctime>

#include "estate/domain/date.h"

void ReadLocalTime(unsigned* pDay, unsigned* pMonth, unsigned* pYear,
                   unsigned* pHour, unsigned* pMinute,
                   unsigned* pSecond) noexcept {
  estate::internal::ConvertClockReading(std::time(nullptr), pDay, pMonth, pYear,
                                        pHour, pMinute, pSecond);
}

namespace {

// Breaks the reading down into local time, as the time-zone setting in force
// now has it; false when it cannot be converted. Unlike localtime, the
// reentrant forms need not read the setting, which the program may have
// changed since the last reading, so it is read first.
bool ToLocalParts(std::time_t reading, std::tm* pParts) noexcept {
#ifdef _WIN32
  // The Windows C runtime: the arguments swapped, an error number returned.
  _tzset();
  return localtime_s(pParts, &reading) == 0;
#else
  tzset();
  return localtime_r(&reading, pParts) != nullptr;
#endif
}

}  // namespace

namespace estate::internal {

void ConvertClockReading(std::time_t reading, unsigned* pDay, unsigned* pMonth,
                         unsigned* pYear, unsigned* pHour, unsigned* pMinute,
                         unsigned* pSecond) noexcept {
  std::tm parts{};
  if (reading == static_cast<std::time_t>(-1) ||
      !ToLocalParts(reading, &parts) || parts.tm_year < -1900) {
    *pDay = *pMonth = *pYear = *pHour = *pMinute = *pSecond = 0;
    return;
  }
  *pDay = static_cast<unsigned>(parts.tm_mday);
  *pMonth = static_cast<unsigned>(parts.tm_mon) + 1U;
  // A year before 0 is refused above; every later one that a broken-down
  // time holds fits. Unsigned arithmetic: a year count near INT_MAX must not
  // overflow.
  static_assert(static_cast<unsigned long long>(INT_MAX) + 1900U <= UINT_MAX);
  *pYear = static_cast<unsigned>(parts.tm_year) + 1900U;
  *pHour = static_cast<unsigned>(parts.tm_hour);
  *pMinute = static_cast<unsigned>(parts.tm_min);
  // A zone that counts leap seconds reads second 60 at one: a date has no
  // such second, and keeps the last of the minute.
  *pSecond = static_cast<unsigned>(std::min(parts.tm_sec, 59));
}

}  // namespace estate::internal
