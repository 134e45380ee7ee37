// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Builds a few sample objects, fills and copies a house, and writes the
// houses' texts and a last comparison to standard output. Output that cannot
// be written (a full disk, a closed descriptor) is reported on standard
// error and ends the program with status 1; a reader that closes a pipe
// early ends it by SIGPIPE, quietly, as with any other program.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

#include <iostream>

#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"

int main() {
#ifdef _WIN32
  // Each line ends in a line feed alone, the same bytes as everywhere else:
  // standard output is in text mode there, which would add a carriage return.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  const CDate date(27, 12, 1978, 0, 0, 0);
  const CCashOffice firstOffice(10, 20, 1);
  const CCashOffice secondOffice(11, 21, 2);
  CHouse firstHouse(date);
  CHouse secondHouse;

  firstHouse.Insert(firstOffice);
  firstHouse.Insert(secondOffice);
  std::cout << firstHouse.ToString();
  std::cout << secondHouse.ToString();

  secondHouse.Copy(firstHouse);
  std::cout << secondHouse.ToString() << secondHouse.GetDebugInfo();
  std::cout << firstHouse.Equals(secondHouse) << '\n' << std::flush;
  if (!std::cout) {
    std::cerr << "estate_demo: cannot write to standard output\n";
    return 1;
  }
  return 0;
}
