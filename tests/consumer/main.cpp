// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Uses the installed library as any other project would, beside headers of
// its own that are named like the library's, and through a shared library of
// its own; exits with 1 when a text is not the one expected.
#include <iostream>
#include <string>

#include "core/basic_class.h"
#include "domain/house.h"
#include "errors/exception.h"
#include "estate/core/basic_class.h"
#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/errors/exception.h"

// The consumer's shared library, or with pkg-config none.
#ifdef CONSUMER_WITHOUT_PLUGIN
std::string PluginRoomText() { return CRoom(7, 8).ToString(); }
#else
std::string PluginRoomText();
#endif

int main() {
  CHouse house(CDate(27, 12, 1978, 0, 0, 0));
  house.Insert(CCashOffice(10, 20, 1));
  const CException error("m", &house);
  const CBasicClass& base = error;
  const ConsumerHouse own{{1978}};
  const std::string expected =
      "Exception m thrown.\n"
      "The house was founded on 27.12.1978 - 00:00:00 and consists of 1 "
      "rooms: \n"
      "   Room no. 10 covers an area of 20 square feet.\n"
      "\n"
      "consumer core, consumer error, 1978\n"
      "Room no. 7 covers an area of 8 square feet.\n";
  const std::string text =
      base.ToString() + ConsumerCoreName() + ", " + ConsumerErrorName() + ", " +
      std::to_string(own.built.nYear) + "\n" + PluginRoomText();
  std::cout << text;
  return text == expected ? 0 : 1;
}
