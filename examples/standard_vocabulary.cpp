// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// The objects speak standard C++: they stream with <<, compare with ==,
// dates are ordered (year first) and are keys of the ordered containers,
// and dates, rooms and cash offices are keys of the unordered ones.
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <unordered_set>

#include "estate/core/basic_class.h"
#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/room.h"

int main() {
  std::cout << std::boolalpha;

  // << writes the text of the object's own class, also through the base.
  const CCashOffice office(10, 20, 1);
  const CBasicClass& object = office;
  std::cout << object;
  std::cout << "counter: " << office.GetNumberOfCounter() << '\n';

  // == holds for an object and itself, which IsEqual does not. A room and
  // a cash office compare as rooms; two cash offices compare counters too.
  const CRoom room(10, 20);
  std::cout << "room == room: " << (room == room) << '\n';
  std::cout << "room == office: " << (room == office) << '\n';
  std::cout << "office == other counter: " << (office == CCashOffice(10, 20, 2))
            << '\n';

  // Dates in order, year first, each once.
  const std::set<CDate> dates = {CDate(1, 1, 2000, 0, 0, 0),
                                 CDate(27, 12, 1978, 0, 0, 0),
                                 CDate(1, 1, 2000, 0, 0, 0)};
  for (const CDate& date : dates) {
    std::cout << date << '\n';
  }
  std::map<CDate, std::string> events = {
      {CDate(27, 12, 1978, 0, 0, 0), "founded"},
      {CDate(24, 12, 1978, 18, 0, 0), "planned"}};
  std::cout << "first event: " << events.begin()->second << '\n';

  // Distinct rooms by number and area: the cash office's counter is lost.
  std::unordered_set<CRoom> rooms = {CRoom(1, 30), CRoom(2, 12)};
  std::cout << "cash office 1, area 30 taken: "
            << rooms.insert(CCashOffice(1, 30, 5)).second << '\n';
  std::cout << "rooms: " << rooms.size() << '\n';
  return 0;
}
