// Assign and IsEqual across every class, always through CBasicClass pointers.
#include "estate/core/basic_class.h"

#include <gtest/gtest.h>

#include <string>

#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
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
  Zoo zoo;
  EXPECT_EQ(zoo.Get(kDate)->GetClassName(), "CDate");
  EXPECT_EQ(zoo.Get(kRoom)->GetClassName(), "CRoom");
  EXPECT_EQ(zoo.Get(kOffice)->GetClassName(), "CCashOffice");
  EXPECT_EQ(zoo.Get(kError)->GetClassName(), "CException");
}

}  // namespace
