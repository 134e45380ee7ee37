// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// The objects that each formatting consumer writes, and how: the program
// includes or imports the library, defines PRINT(format, arguments...) to
// write one line and FORMATTABLE(T) to tell whether its way of formatting
// takes T, then includes this. Every program writes the same
// objects.expected.
#ifndef ESTATE_TESTS_FORMAT_CONSUMER_OBJECTS_H_
#define ESTATE_TESTS_FORMAT_CONSUMER_OBJECTS_H_

// Classes whose CBasicClass base is private or ambiguous: a probe for
// formattability answers false for them, as it does for a class of no
// object, and compiles.
struct PrivateRoom : private CRoom {};
struct RoomAndDate : CRoom, CDate {};
static_assert(FORMATTABLE(CBasicClass) && FORMATTABLE(CCashOffice));
static_assert(!FORMATTABLE(PrivateRoom) && !FORMATTABLE(RoomAndDate));

inline void PrintObjects() {
  const CDate date(27, 12, 1978, 0, 0, 0);
  const CDate invalid(31, 2, 2000, 0, 0, 0);
  const CRoom room(10, 20);
  const CCashOffice office(11, 21, 1);
  CHouse house(date);
  house.Insert(room);
  house.Insert(CRoom(12, 30));
  const CException error("no such room", &room);
  const CBasicClass& base = office;

  PRINT("[{}]", date);
  PRINT("[{}]", invalid);
  PRINT("[{}]", room);
  PRINT("[{}]", office);
  PRINT("[{}]", house);
  PRINT("[{}]", error);
  PRINT("[{}] through CBasicClass&", base);
  PRINT("[{:*^31}]", date);
  PRINT("[{:>50}]", room);
  PRINT("[{:.10}]", date);
  PRINT("[{:-<6}] of an invalid date", invalid);
  PRINT("{} and {}", date, room);
}

#endif  // ESTATE_TESTS_FORMAT_CONSUMER_OBJECTS_H_
