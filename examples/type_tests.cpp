// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Assign and IsEqual take any object and test its type first: a receiver
// accepts an object of its own class or of a class derived from it. A
// house's equality is one-sided.
#include <iostream>

#include "estate/core/basic_class.h"
#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"

int main() {
  std::cout << std::boolalpha;
  CRoom room(10, 20);
  CCashOffice office(10, 20, 1);

  // A room takes a cash office as a room and compares number and area alone;
  // a cash office refuses a plain room.
  std::cout << "room equals office: " << room.IsEqual(&office) << '\n';
  std::cout << "office equals room: " << office.IsEqual(&room) << '\n';
  // Another object with the same values is equal; the object itself is not,
  // but for a date, which equals itself.
  const CRoom twin(10, 20);
  const CDate date(27, 12, 1978, 0, 0, 0);
  std::cout << "room equals its twin: " << room.IsEqual(&twin) << '\n';
  std::cout << "room equals itself: " << room.IsEqual(&room) << '\n';
  std::cout << "date equals itself: " << date.IsEqual(&date) << '\n';

  // Through the base, with objects of other classes.
  const CCashOffice other(11, 21, 2);
  CBasicClass* pReceiver = &room;
  std::cout << "room takes another office: " << pReceiver->Assign(&other)
            << ", now " << room.ToString();
  std::cout << "office takes the room: " << office.Assign(&room) << '\n';
  std::cout << "room takes the date: " << pReceiver->Assign(&date) << '\n';

  // A house equals another when the dates are equal and it holds every room
  // of the other, whatever else it holds.
  CHouse larger(date);
  larger.Insert(CRoom(1, 1));
  larger.Insert(CRoom(2, 2));
  CHouse smaller(date);
  smaller.Insert(CRoom(1, 1));
  std::cout << "larger equals smaller: " << larger.Equals(smaller) << '\n';
  std::cout << "smaller equals larger: " << smaller.Equals(larger) << '\n';
  return 0;
}
