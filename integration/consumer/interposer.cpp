// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Defines two functions of the library's with rules of their own:
// IsLeapYear makes every fourth year a leap year, 1900 too, and
// ReadLocalTime always reads 01.01.1111. The library's dates, made in the
// consumer's shared library, must keep the library's rules, whether that
// links the shared library or holds the static one. Exits with 1 when they
// do not, or when this program's own calls do not reach its own definitions.
#include <iostream>
#include <string>

#include "estate/domain/date.h"
#include "plugin.h"

bool IsLeapYear(unsigned nYear) noexcept { return nYear % 4U == 0U; }

void ReadLocalTime(unsigned* pDay, unsigned* pMonth, unsigned* pYear,
                   unsigned* pHour, unsigned* pMinute,
                   unsigned* pSecond) noexcept {
  *pDay = *pMonth = 1;
  *pYear = 1111;
  *pHour = *pMinute = *pSecond = 0;
}

int main() {
  unsigned nDay = 0;
  unsigned nMonth = 0;
  unsigned nYear = 0;
  unsigned nHour = 0;
  unsigned nMinute = 0;
  unsigned nSecond = 0;
  ReadLocalTime(&nDay, &nMonth, &nYear, &nHour, &nMinute, &nSecond);
  const bool bOwnRules = IsLeapYear(1900) && nYear == 1111;
  const bool bLibraryLeapDay = PluginTakesLeapDay(1900);
  const std::string strClockDate = PluginClockDate();
  std::cout << "own rules: " << bOwnRules
            << ", the library's 29.02.1900 valid: " << bLibraryLeapDay
            << ", the library's clock date: " << strClockDate << "\n";
  const bool bLibraryClock =
      !strClockDate.empty() && strClockDate.rfind("01.01.1111", 0) != 0;
  return bOwnRules && !bLibraryLeapDay && bLibraryClock ? 0 : 1;
}
