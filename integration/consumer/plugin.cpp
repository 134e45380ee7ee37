// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// A shared library of the consumer's own that uses the library.
#include "plugin.h"

#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"

// Makes, tests and renders the library's objects on this side of the boundary, and keeps no state
// between calls.
std::string PluginRoomText() { return CRoom(7, 8).ToString(); }

std::unique_ptr<CBasicClass> PluginHouse() {
  auto house = std::make_unique<CHouse>(CDate(27, 12, 1978, 0, 0, 0));
  house->Insert(CCashOffice(10, 20, 1));
  return house;
}

bool PluginTakesHouse(const CBasicClass* pObject) {
  CHouse house(CDate(1, 1, 2000, 0, 0, 0));
  // A refused object gives false before IsEqual runs.
  return house.Assign(pObject) && house.IsEqual(pObject);
}

std::unique_ptr<CException> PluginError(const CBasicClass* pSource) {
  // The error refers to *pSource without owning it, so the source must outlive the returned
  // object.
  return std::make_unique<CException>("plugin", pSource);
}

std::string PluginText(const CBasicClass& object) { return object.ToString(); }

bool PluginTakesLeapDay(unsigned nYear) {
  // For 1900 this is false: the year divides by 4, but is a century that 400 does not divide.
  return CDate(29, 2, nYear, 0, 0, 0).IsValid();
}

std::string PluginClockDate() { return CDate().ToString(); }
