// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Assign and IsEqual across every class, always through CBasicClass pointers.
#include "estate/core/basic_class.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"
#include "estate/errors/exception.h"

namespace {

enum Which {
  kNull,
  kDate,
  kSameDate,
  kOtherDate,
  kRoom,
  kSameRoom,
  kOtherRoom,
  kOffice,
  kSameOffice,
  kOtherCounter,
  kError,
  kSameError,
  kOtherError,
};

const char* const kNames[] = {
    "null",     "date",      "sameDate",  "otherDate",  "room",
    "sameRoom", "otherRoom", "office",    "sameOffice", "otherCounter",
    "error",    "sameError", "otherError"};

// A fresh set of objects per case; "same" ones equal their first, "other"
// ones differ from it.
class Zoo {
 public:
  CBasicClass* Get(Which which) {
    CBasicClass* const objects[] = {
        nullptr,    &date_,      &sameDate_,  &otherDate_,  &room_,
        &sameRoom_, &otherRoom_, &office_,    &sameOffice_, &otherCounter_,
        &error_,    &sameError_, &otherError_};
    return objects[which];
  }

 private:
  CDate date_{27, 12, 1978, 0, 0, 0};
  CDate sameDate_{27, 12, 1978, 0, 0, 0};
  CDate otherDate_{1, 2, 2003, 4, 5, 6};
  CRoom room_{10, 20};
  CRoom sameRoom_{10, 20};
  CRoom otherRoom_{30, 40};
  CCashOffice office_{10, 20, 1};
  CCashOffice sameOffice_{10, 20, 1};
  CCashOffice otherCounter_{10, 20, 2};
  CException error_{"message", &room_};
  CException sameError_{"message", &room_};
  CException otherError_{"other message", &otherRoom_};
};

std::string Label(Which receiver, Which argument) {
  return std::string(kNames[receiver]) + " <- " + kNames[argument];
}

TEST(BasicClass, AssignRefusesNullSelfAndOtherClasses) {
  static const struct {
    Which receiver, argument;
  } cases[] = {
      {kDate, kNull},     {kDate, kDate},        {kDate, kRoom},
      {kDate, kError},    {kRoom, kNull},        {kRoom, kRoom},
      {kRoom, kDate},     {kRoom, kError},       {kOffice, kNull},
      {kOffice, kOffice}, {kOffice, kOtherRoom}, {kOffice, kDate},
      {kError, kNull},    {kError, kError},      {kError, kOtherRoom},
      {kError, kDate},
  };
  for (const auto& c : cases) {
    Zoo zoo;
    CBasicClass* receiver = zoo.Get(c.receiver);
    const std::string before = receiver->GetDebugInfo();
    EXPECT_FALSE(receiver->Assign(zoo.Get(c.argument)))
        << Label(c.receiver, c.argument);
    EXPECT_EQ(receiver->GetDebugInfo(), before)
        << Label(c.receiver, c.argument);
  }
}

TEST(BasicClass, AssignCopiesFromItsOwnClass) {
  static const struct {
    Which receiver, argument;
  } cases[] = {
      {kDate, kOtherDate},
      {kRoom, kOtherRoom},
      {kOffice, kOtherCounter},
      {kError, kOtherError},
  };
  for (const auto& c : cases) {
    Zoo zoo;
    CBasicClass* receiver = zoo.Get(c.receiver);
    const CBasicClass* argument = zoo.Get(c.argument);
    ASSERT_NE(receiver->GetDebugInfo(), argument->GetDebugInfo());
    EXPECT_TRUE(receiver->Assign(argument)) << Label(c.receiver, c.argument);
    EXPECT_EQ(receiver->GetDebugInfo(), argument->GetDebugInfo())
        << Label(c.receiver, c.argument);
  }
}

TEST(BasicClass, RoomAssignedFromCashOfficeTakesNumberAndAreaOnly) {
  CRoom room(1, 2);
  const CCashOffice office(10, 20, 7);
  CBasicClass* receiver = &room;
  EXPECT_TRUE(receiver->Assign(&office));
  EXPECT_EQ(receiver->GetClassName(), "CRoom");
  EXPECT_EQ(receiver->GetDebugInfo(), CRoom(10, 20).GetDebugInfo());
  EXPECT_EQ(receiver->ToString(),
            "Room no. 10 covers an area of 20 square feet.\n");
}

TEST(BasicClass, IsEqualMatrix) {
  static const struct {
    Which receiver, argument;
    bool equal;
  } cases[] = {
      // A date alone equals itself.
      {kDate, kDate, true},
      {kDate, kSameDate, true},
      {kDate, kOtherDate, false},
      {kDate, kNull, false},
      {kDate, kRoom, false},
      {kDate, kError, false},
      {kRoom, kRoom, false},
      {kRoom, kSameRoom, true},
      {kRoom, kOtherRoom, false},
      {kRoom, kNull, false},
      {kRoom, kDate, false},
      // A room compares only the room part of a cash office.
      {kRoom, kOffice, true},
      {kRoom, kOtherCounter, true},
      {kOffice, kOffice, false},
      {kOffice, kSameOffice, true},
      {kOffice, kOtherCounter, false},
      {kOffice, kNull, false},
      // A cash office refuses a plain room, even with the same values.
      {kOffice, kRoom, false},
      {kOffice, kDate, false},
      {kError, kError, false},
      {kError, kSameError, true},
      {kError, kOtherError, false},
      {kError, kNull, false},
      {kError, kRoom, false},
  };
  for (const auto& c : cases) {
    Zoo zoo;
    EXPECT_EQ(zoo.Get(c.receiver)->IsEqual(zoo.Get(c.argument)), c.equal)
        << Label(c.receiver, c.argument);
  }
}

TEST(BasicClass, ClassNamesThroughTheBase) {
  const CDate date(1, 1, 1, 1, 1, 1);
  const CRoom room(1, 1);
  const CCashOffice office(1, 1, 1);
  const CHouse house(date);
  const CException error("", nullptr);
  const struct {
    const CBasicClass* object;
    const char* name;
  } cases[] = {{&date, "CDate"},
               {&room, "CRoom"},
               {&office, "CCashOffice"},
               {&house, "CHouse"},
               {&error, "CException"}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.object->GetClassName(), c.name);
  }
}

// The receiver itself is told from another object by identity, whichever
// of the two lies at the lower address: two equal objects of each class, in
// an array, assign and compare in both directions.
TEST(BasicClass, AnotherEqualObjectIsNotTheReceiverAtEitherAddress) {
  const CRoom source(1, 1);
  CDate dates[] = {CDate(1, 2, 3, 4, 5, 6), CDate(1, 2, 3, 4, 5, 6)};
  CRoom rooms[] = {CRoom(1, 2), CRoom(1, 2)};
  CCashOffice offices[] = {CCashOffice(1, 2, 3), CCashOffice(1, 2, 3)};
  CHouse houses[] = {CHouse(dates[0]), CHouse(dates[0])};
  CException errors[] = {CException("m", &source), CException("m", &source)};
  const struct {
    const char* label;
    CBasicClass* lower;
    CBasicClass* higher;
  } cases[] = {{"date", &dates[0], &dates[1]},
               {"room", &rooms[0], &rooms[1]},
               {"cash office", &offices[0], &offices[1]},
               {"house", &houses[0], &houses[1]},
               {"error", &errors[0], &errors[1]}};
  for (const auto& c : cases) {
    EXPECT_TRUE(c.lower->IsEqual(c.higher)) << c.label;
    EXPECT_TRUE(c.higher->IsEqual(c.lower)) << c.label;
    EXPECT_TRUE(c.lower->Assign(c.higher)) << c.label;
    EXPECT_TRUE(c.higher->Assign(c.lower)) << c.label;
  }
}

// A class derived from Base whose IsValid says what it was told to.
template <class Base>
class Judged : public Base {
 public:
  template <class... Args>
  explicit Judged(bool bValid, Args... args)
      : Base(args...), m_bValid(bValid) {}
  bool IsValid() const override { return m_bValid; }

 private:
  bool m_bValid;
};

// Every ToString asks IsValid through its dispatch slot, so the most
// derived class decides whether there is a text.
TEST(BasicClass, ToStringAsksTheMostDerivedIsValid) {
  const CDate valid(27, 12, 1978, 0, 0, 0);
  const CDate invalid(0, 0, 0, 0, 0, 0);
  const CRoom source(10, 20);
  const Judged<CDate> dateSaysValid(true, 0U, 0U, 0U, 0U, 0U, 0U);
  const Judged<CDate> dateSaysInvalid(false, 27U, 12U, 1978U, 0U, 0U, 0U);
  const Judged<CRoom> roomSaysValid(true, 0, 0);
  const Judged<CRoom> roomSaysInvalid(false, 10, 20);
  const Judged<CCashOffice> officeSaysValid(true, 10, 20, 0);
  const Judged<CCashOffice> officeSaysInvalid(false, 10, 20, 1);
  const Judged<CHouse> houseSaysValid(true, invalid);
  const Judged<CHouse> houseSaysInvalid(false, valid);
  const Judged<CException> errorSaysInvalid(false, "m", &source);
  const struct {
    const char* label;
    const CBasicClass* object;
    const char* text;
  } cases[] = {
      {"date said valid", &dateSaysValid, "00.00.0 - 00:00:00"},
      {"date said invalid", &dateSaysInvalid, ""},
      {"room said valid", &roomSaysValid,
       "Room no. 0 covers an area of 0 square feet.\n"},
      {"room said invalid", &roomSaysInvalid, ""},
      {"cash office said valid", &officeSaysValid,
       "Room no. 10 covers an area of 20 square feet.\n Counter no. 0.\n"},
      {"cash office said invalid", &officeSaysInvalid, ""},
      {"house said valid", &houseSaysValid,
       "The house was founded on  and consists of 0 rooms: \n"},
      {"house said invalid", &houseSaysInvalid, ""},
      {"error said invalid", &errorSaysInvalid, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.object->ToString(), c.text) << c.label;
  }
}

#if defined(__GXX_ABI_VERSION)
// A pointer to a member function as the Itanium C++ ABI lays it out (gcc
// and clang on every platform built here): the function's address, or for
// a virtual function the byte offset of its slot in the dispatch table, with
// a flag that tells the two apart: the lowest bit of the first word, or on
// ARM of the second.
struct MemberFunction {
  std::ptrdiff_t words[2];

  template <class F>
  explicit MemberFunction(F pointer) {
    static_assert(sizeof pointer == sizeof words);
    std::memcpy(words, &pointer, sizeof words);
  }
#if defined(__arm__) || defined(__aarch64__)
  bool IsVirtual() const { return (words[1] & 1) != 0; }
  std::ptrdiff_t Slot() const {
    return words[0] / static_cast<std::ptrdiff_t>(sizeof(void*));
  }
#else
  bool IsVirtual() const { return (words[0] & 1) != 0; }
  std::ptrdiff_t Slot() const {
    return (words[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
  }
#endif
};

// The destructor takes the table's first two entries (the ABI's complete
// and deleting destructors), so the six operations follow it from entry 2
// on, and a cash office's typed Copy and Equals come after them.
TEST(BasicClass, DispatchSlotsInTheirOrder) {
  EXPECT_TRUE(std::has_virtual_destructor<CBasicClass>::value);
  const struct {
    const char* label;
    MemberFunction function;
    std::ptrdiff_t slot;
  } slots[] = {
      {"ToString", MemberFunction(&CBasicClass::ToString), 2},
      {"GetDebugInfo", MemberFunction(&CBasicClass::GetDebugInfo), 3},
      {"GetClassName", MemberFunction(&CBasicClass::GetClassName), 4},
      {"Assign", MemberFunction(&CBasicClass::Assign), 5},
      {"IsEqual", MemberFunction(&CBasicClass::IsEqual), 6},
      {"IsValid", MemberFunction(&CBasicClass::IsValid), 7},
      {"CCashOffice::Copy", MemberFunction(&CCashOffice::Copy), 8},
      {"CCashOffice::Equals", MemberFunction(&CCashOffice::Equals), 9},
  };
  for (const auto& s : slots) {
    EXPECT_TRUE(s.function.IsVirtual()) << s.label;
    EXPECT_EQ(s.function.Slot(), s.slot) << s.label;
  }
}

TEST(BasicClass, TypedOperationsAreNotDispatchedButInTheCashOffice) {
  const struct {
    const char* label;
    MemberFunction function;
  } direct[] = {
      {"CDate::Copy", MemberFunction(&CDate::Copy)},
      {"CDate::Equals", MemberFunction(&CDate::Equals)},
      {"CRoom::Copy", MemberFunction(&CRoom::Copy)},
      {"CRoom::Equals", MemberFunction(&CRoom::Equals)},
      {"CHouse::Copy", MemberFunction(&CHouse::Copy)},
      {"CHouse::Equals", MemberFunction(&CHouse::Equals)},
      {"CHouse::Insert", MemberFunction(&CHouse::Insert)},
      {"CHouse::Find", MemberFunction(&CHouse::Find)},
      {"CException::Copy", MemberFunction(&CException::Copy)},
      {"CException::Equals", MemberFunction(&CException::Equals)},
  };
  for (const auto& d : direct) {
    EXPECT_FALSE(d.function.IsVirtual()) << d.label;
  }
}
#endif

}  // namespace
