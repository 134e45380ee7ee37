// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Builds a house of rooms and shows which rooms Insert takes and which it
// refuses, and why.
#include <iostream>

#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"

int main() {
  CHouse house(CDate(27, 12, 1978, 0, 0, 0));
  std::cout << std::boolalpha;

  // Valid and not held yet: taken.
  std::cout << "room 1, area 30: " << house.Insert(CRoom(1, 30)) << '\n';
  // Taken as a plain room: the house keeps number and area, not the counter.
  std::cout << "cash office 2, area 12, counter 5: "
            << house.Insert(CCashOffice(2, 12, 5)) << '\n';
  // Refused: an area of 0 lies outside 1..100.
  std::cout << "room 3, area 0: " << house.Insert(CRoom(3, 0)) << '\n';
  // Refused: a room with this number and area is held already; the class
  // and the counter do not count.
  std::cout << "cash office 1, area 30, counter 2: "
            << house.Insert(CCashOffice(1, 30, 2)) << '\n';
  // Refused: a cash office is held to its own rules, counter included.
  std::cout << "cash office 4, area 40, counter 0: "
            << house.Insert(CCashOffice(4, 40, 0)) << '\n';

  std::cout << house.ToString();
  return 0;
}
