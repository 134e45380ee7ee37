// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Uses the installed library as any other project would, beside headers of
// its own that are named like the library's, and through a shared library of
// its own, with which it trades objects both ways; exits with 1 when a text
// is not the one expected.
#include <iostream>
#include <memory>
#include <string>

#include "core/basic_class.h"
#include "domain/house.h"
#include "errors/exception.h"
#include "estate/core/basic_class.h"
#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/errors/exception.h"
#include "plugin.h"

namespace {

// The type tests and the error chains across the program and the shared
// library, each line as "what: result".
std::string TradedObjects(const CHouse& house) {
  const std::unique_ptr<CBasicClass> theirs = PluginHouse();
  CHouse mine(CDate(1, 1, 2000, 0, 0, 0));
  const bool taken = mine.Assign(theirs.get()) && mine.IsEqual(theirs.get());

  // A chain through both: valid, and a circle through both: invalid, as
  // either side judges it.
  const std::unique_ptr<CException> through = PluginError(&house);
  const CException chain("host", through.get());
  CException circle("host", nullptr);
  const std::unique_ptr<CException> back = PluginError(&circle);
  circle = CException("host", back.get());

  return "the plugin's house taken: " + std::to_string(taken) + "\n" +
         "the program's house taken by the plugin: " +
         std::to_string(PluginTakesHouse(&house)) + "\n" +
         "a chain through the plugin: " + std::to_string(chain.IsValid()) +
         ", as the plugin renders it:\n" + PluginText(chain) +
         "a circle through the plugin: " + std::to_string(circle.IsValid()) +
         ", as the plugin renders it: [" + PluginText(*back) + "]\n";
}

}  // namespace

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
      "Room no. 7 covers an area of 8 square feet.\n"
      "the plugin's house taken: 1\n"
      "the program's house taken by the plugin: 1\n"
      "a chain through the plugin: 1, as the plugin renders it:\n"
      "Exception host thrown.\n"
      "Exception plugin thrown.\n"
      "The house was founded on 27.12.1978 - 00:00:00 and consists of 1 "
      "rooms: \n"
      "   Room no. 10 covers an area of 20 square feet.\n"
      "\n"
      "a circle through the plugin: 0, as the plugin renders it: []\n";
  const std::string text = base.ToString() + ConsumerCoreName() + ", " +
                           ConsumerErrorName() + ", " +
                           std::to_string(own.built.nYear) + "\n" +
                           PluginRoomText() + TradedObjects(house);
  std::cout << text;
  return text == expected ? 0 : 1;
}
