// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Defines IsLeapYear, a function of the library's, with a rule of its own:
// every year is a leap year. The library's dates must keep the library's
// rule. Exits with 1 when they do not, or when this program's own calls do
// not reach its own definition.
#include <iostream>

#include "estate/domain/date.h"

bool IsLeapYear(unsigned) { return true; }

int main() {
  const bool bOwnRule = IsLeapYear(1900);
  const bool bLibraryValid = CDate(29, 2, 1900, 0, 0, 0).IsValid();
  std::cout << "own IsLeapYear(1900): " << bOwnRule
            << ", library's 29.02.1900 valid: " << bLibraryValid << "\n";
  return bOwnRule && !bLibraryValid ? 0 : 1;
}
