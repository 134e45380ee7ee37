// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Reads a house through its accessors: the foundation date part by part,
// the number of rooms, and each room's number and area, without parsing a
// text and without copying the rooms.
#include <iostream>

#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"

int main() {
  CHouse house(CDate(27, 12, 1978, 0, 0, 0));
  house.Insert(CRoom(1, 30));
  house.Insert(CCashOffice(2, 12, 5));

  const CDate& founded = house.GetDateOfFoundation();
  std::cout << "founded in " << founded.GetYear() << ", month "
            << founded.GetMonth() << ", day " << founded.GetDay() << '\n';
  std::cout << "rooms: " << house.GetCount() << '\n';
  // The house holds plain rooms: a cash office's counter is not kept.
  for (const CRoom& room : house.GetRooms()) {
    std::cout << "room " << room.GetNumberOfRoom() << ": " << room.GetArea()
              << " square feet, a " << room.GetClassName() << '\n';
  }
  return 0;
}
