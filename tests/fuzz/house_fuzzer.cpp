// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Drives random sequences of operations over a few objects of every class
// and checks each result against a small model kept here, written apart from
// the library: the validity rules, the rooms of each house in order, the
// one-sided house equality and every text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "estate/core/basic_class.h"
#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"
#include "estate/errors/exception.h"
#include "tests/fuzz/byte_source.h"

namespace {

// The order ties the kinds to kClassNames, which is indexed by them, and kKinds is their count. A
// Ref holds one of these values, or -1 for no object.
enum Kind { kDate, kRoom, kOffice, kHouse, kError, kKinds };
// Two are enough for an operation on one object, on a pair, and for loops of one or two error
// objects.
constexpr int kEach = 2;  // objects of every class

struct DateModel {
  unsigned day, month, year, hour, minute, second;
};
struct RoomModel {
  int number, area;
};
struct OfficeModel {
  RoomModel room;
  int counter;
};
// Rooms stand in the order of insertion. A cash office put into a house is kept here as its room
// part alone, without the counter.
struct HouseModel {
  DateModel date;
  std::vector<RoomModel> rooms;
};
// An object of the world, or none (kind < 0).
struct Ref {
  // With a negative kind the index means nothing, though AnyRef still draws one, so comparisons
  // must leave it out.
  int kind;
  int index;
};
// The source is a reference and not a copied text, so the expected text follows whatever the
// source holds at the time of the check.
struct ErrorModel {
  std::string message;
  Ref source;
};

// Aborting ends the process, which the fuzzer reports as a failure of the current input.
void Expect(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "model disagrees: %s\n", what);
    std::abort();
  }
}

// Both values are long long to match %lld; a format with one conversion leaves b unused. The
// longest text, a room's dump with two 11-character numbers, takes 95 characters and so fits the
// buffer.
std::string Format(const char* format, long long a, long long b = 0) {
  char buf[128];
  std::snprintf(buf, sizeof buf, format, a, b);
  return buf;
}

// The test for 400 must come before the one for 100: 2000 is a leap year, 1900 is not. Year 0
// counts as one.
bool IsLeap(unsigned y) {
  if (y % 400U == 0U) return true;
  if (y % 100U == 0U) return false;
  return y % 4U == 0U;
}

// Every year is accepted. The month is checked first, since a month such as 13 would otherwise
// pass as one of 31 days. 29.2.2000 is valid, 29.2.1900 is not.
bool Valid(const DateModel& d) {
  if (d.month < 1U || d.month > 12U) return false;
  unsigned days = 31;
  if (d.month == 4U || d.month == 6U || d.month == 9U || d.month == 11U) {
    days = 30;
  } else if (d.month == 2U) {
    days = IsLeap(d.year) ? 29U : 28U;
  }
  return d.day >= 1U && d.day <= days && d.hour < 24U && d.minute < 60U &&
         d.second < 60U;
}
bool InRange(int v) { return v >= 1 && v <= 100; }
bool Valid(const RoomModel& r) { return InRange(r.number) && InRange(r.area); }
bool Valid(const OfficeModel& o) { return Valid(o.room) && InRange(o.counter); }
bool Same(const RoomModel& a, const RoomModel& b) {
  return a.number == b.number && a.area == b.area;
}
bool Same(const DateModel& a, const DateModel& b) {
  return a.day == b.day && a.month == b.month && a.year == b.year &&
         a.hour == b.hour && a.minute == b.minute && a.second == b.second;
}
// Number and area must both match, so a house may hold rooms (10, 20) and (10, 21) together.
bool Holds(const HouseModel& h, const RoomModel& r) {
  for (const RoomModel& stored : h.rooms) {
    if (Same(stored, r)) return true;
  }
  return false;
}
bool Valid(const HouseModel& h) {
  if (!Valid(h.date)) return false;
  for (std::size_t i = 0; i < h.rooms.size(); ++i) {
    if (!Valid(h.rooms[i])) return false;
    // Looking only at earlier rooms compares each pair once and never a room with itself.
    for (std::size_t j = 0; j < i; ++j) {
      if (Same(h.rooms[i], h.rooms[j])) return false;
    }
  }
  return true;
}
// The rooms of the other house must all be in the receiver, but not the reverse. With equal dates,
// a receiver holding (10, 20) and (11, 21) equals a house holding just (10, 20); swapped, the
// result is false.
bool Same(const HouseModel& receiver, const HouseModel& other) {
  if (!Same(receiver.date, other.date)) return false;
  for (const RoomModel& r : other.rooms) {
    if (!Holds(receiver, r)) return false;
  }
  return true;
}

std::string Two(unsigned v) {
  return v < 10U ? "0" + std::to_string(v) : std::to_string(v);
}
// The empty text stands for an invalid date; CheckObject relies on this to derive validity. The
// year is not padded.
std::string Text(const DateModel& d) {
  if (!Valid(d)) return "";
  return Two(d.day) + "." + Two(d.month) + "." + std::to_string(d.year) +
         " - " + Two(d.hour) + ":" + Two(d.minute) + ":" + Two(d.second);
}
std::string Dump(const DateModel& d) {
  return "DEBUG info for 'CDate'\n      m_nDay    = " + std::to_string(d.day) +
         "\n      m_nMonth  = " + std::to_string(d.month) +
         "\n      m_nYear   = " + std::to_string(d.year) +
         "\n      m_nHour   = " + std::to_string(d.hour) +
         "\n      m_nMinute = " + std::to_string(d.minute) +
         "\n      m_nSecond = " + std::to_string(d.second) + "\n";
}
std::string PlainText(const RoomModel& r) {
  return Format("Room no. %lld covers an area of %lld square feet.\n", r.number,
                r.area);
}
std::string Text(const RoomModel& r) { return Valid(r) ? PlainText(r) : ""; }
// The area comes before the number here, the reverse of the order in the room's text.
std::string Dump(const RoomModel& r) {
  return Format(
      "DEBUG info for 'CRoom'\n      m_nArea         = %lld\n"
      "      m_nNumberOfRoom = %lld\n",
      r.area, r.number);
}
std::string Text(const OfficeModel& o) {
  // A bad counter empties the whole text, even when the room part would be valid alone.
  if (!Valid(o)) return "";
  return PlainText(o.room) + Format(" Counter no. %lld.\n", o.counter);
}
std::string Dump(const OfficeModel& o) {
  return Dump(o.room) + Format(
                            "DEBUG info for 'CCashOffice'\n"
                            "      m_nNumberOfCounter = %lld\n",
                            o.counter);
}
std::string Text(const HouseModel& h) {
  if (!Valid(h)) return "";
  std::string text = "The house was founded on " + Text(h.date) +
                     " and consists of " + std::to_string(h.rooms.size()) +
                     " rooms: \n";
  // A room's text already ends in a newline, so each room is followed by a blank line.
  for (const RoomModel& r : h.rooms) text += "   " + Text(r) + "\n";
  return text;
}
// Unlike the text, the dump is written for an invalid house too. An invalid date then leaves
// nothing after the equals sign, while the count and the rooms still appear.
std::string Dump(const HouseModel& h) {
  std::string text =
      "DEBUG info for 'CHouse'\n  m_dtDateOfFoundation=" + Text(h.date) +
      "\n   m_nCount=" + std::to_string(h.rooms.size()) + "\n  m_vecSet=\n";
  for (const RoomModel& r : h.rooms) text += "        " + Text(r) + "\n";
  return text;
}

const char* const kClassNames[kKinds] = {"CDate", "CRoom", "CCashOffice",
                                         "CHouse", "CException"};

// The library's objects beside their models.
class World {
 public:
  // The objects are array members that steps assign in place, so an address given to an error
  // object as its source holds for the life of the world. A Ref to no object gives null.
  CBasicClass* Object(Ref r) {
    switch (r.kind) {
      case kDate:
        return &dates_[r.index];
      case kRoom:
        return &rooms_[r.index];
      case kOffice:
        return &offices_[r.index];
      case kHouse:
        return &houses_[r.index];
      case kError:
        return &errors_[r.index];
      default:
        return nullptr;
    }
  }

  // An error object is valid when it has a source and its chain of sources,
  // followed through error objects, never comes back to one of them.
  bool ErrorValid(int i) const {
    // Only the object asked about needs a source. A chain that ends in another error object
    // without one is still valid.
    if (errorModels_[i].source.kind < 0) return false;
    bool seen[kEach] = {};
    // With error 0 leading to 1 and 1 back to 0, the walk marks 0 and 1, then meets 0 again and
    // returns false. Any other kind, or no object, ends the walk as valid.
    for (Ref r{kError, i}; r.kind == kError; r = errorModels_[r.index].source) {
      if (seen[r.index]) return false;
      seen[r.index] = true;
    }
    return true;
  }

  std::string Text(Ref r) const {
    switch (r.kind) {
      case kDate:
        return ::Text(dateModels_[r.index]);
      case kRoom:
        return ::Text(roomModels_[r.index]);
      case kOffice:
        return ::Text(officeModels_[r.index]);
      case kHouse:
        return ::Text(houseModels_[r.index]);
      default: {
        const ErrorModel& e = errorModels_[r.index];
        // This check also bounds the recursion below, as a loop never gets past it. If "a" leads
        // to a sourceless "b", the inner call returns nothing and the text is the line of "a"
        // alone.
        if (!ErrorValid(r.index)) return "";
        return "Exception " + e.message + " thrown.\n" + Text(e.source);
      }
    }
  }

  std::string Dump(Ref r) {
    switch (r.kind) {
      case kDate:
        return ::Dump(dateModels_[r.index]);
      case kRoom:
        return ::Dump(roomModels_[r.index]);
      case kOffice:
        return ::Dump(officeModels_[r.index]);
      case kHouse:
        return ::Dump(houseModels_[r.index]);
      default: {
        const ErrorModel& e = errorModels_[r.index];
        // Two hex digits for each byte of a pointer and the closing NUL: 17 characters for 8-byte
        // pointers. The format pads with zeros to the full width, so a missing source shows as
        // zeros.
        char address[2 * sizeof(void*) + 1];
        std::snprintf(address, sizeof address, "%0*jX",
                      static_cast<int>(2 * sizeof(void*)),
                      static_cast<std::uintmax_t>(
                          reinterpret_cast<std::uintptr_t>(Object(e.source))));
        return "DEBUG info for 'CException'\n   m_strError=" + e.message +
               "\n   m_pSource=" + address + "\n";
      }
    }
  }

  // Returns whether the receiver's class accepts the argument's.
  static bool Accepts(int receiver, int argument) {
    // The rule runs one way: a room accepts a cash office, but a cash office does not accept a
    // room.
    return receiver == argument || (receiver == kRoom && argument == kOffice);
  }

  // The reference must be to a room or a cash office, because any kind other than a room is read
  // from the cash offices.
  RoomModel RoomPart(Ref r) const {
    return r.kind == kRoom ? roomModels_[r.index] : officeModels_[r.index].room;
  }

  // Callers check Accepts first. Apart from a room compared with a cash office, both indexes are
  // used in the array of the receiver's kind, so an unrelated kind would compare the wrong object.
  bool ModelEquals(Ref a, Ref b) const {
    switch (a.kind) {
      case kDate:
        return Same(dateModels_[a.index], dateModels_[b.index]);
      case kRoom:
        return Same(roomModels_[a.index], RoomPart(b));
      case kOffice:
        return Same(officeModels_[a.index].room, officeModels_[b.index].room) &&
               officeModels_[a.index].counter == officeModels_[b.index].counter;
      case kHouse:
        return Same(houseModels_[a.index], houseModels_[b.index]);
      default: {
        const ErrorModel& x = errorModels_[a.index];
        const ErrorModel& y = errorModels_[b.index];
        // Two missing sources are the same whatever their indexes: {-1, 0} matches {-1, 1}.
        const bool sameSource =
            x.source.kind == y.source.kind &&
            (x.source.kind < 0 || x.source.index == y.source.index);
        return x.message == y.message && sameSource;
      }
    }
  }

  // Needs an accepted pair, as ModelEquals does. Copying an error object copies its source
  // reference, so error 0 taking over from error 1, whose source is error 0, becomes its own
  // source.
  void ModelCopy(Ref to, Ref from) {
    switch (to.kind) {
      case kDate:
        dateModels_[to.index] = dateModels_[from.index];
        break;
      case kRoom:
        roomModels_[to.index] = RoomPart(from);
        break;
      case kOffice:
        officeModels_[to.index] = officeModels_[from.index];
        break;
      case kHouse:
        houseModels_[to.index] = houseModels_[from.index];
        break;
      default:
        errorModels_[to.index] = errorModels_[from.index];
        break;
    }
  }

  void Step(fuzzing::ByteSource& in);

  // Checks every object against its model.
  void CheckAll() {
    for (int kind = 0; kind < kKinds; ++kind) {
      for (int i = 0; i < kEach; ++i) CheckObject({kind, i});
    }
  }

 private:
  // The narrow range reaches just past the limits of the date's fields, such as 59 and 60 for
  // minutes, which draws from the full range would seldom hit.
  static unsigned AnyUnsigned(fuzzing::ByteSource& in) {
    return in.ConsumeBool() ? in.ConsumeIntegralInRange<unsigned>(0, 61)
                            : in.ConsumeIntegral<unsigned>();
  }
  // From -1 to 101 covers both edges of the valid range 1 to 100, with values outside on each
  // side.
  static int AnyInt(fuzzing::ByteSource& in) {
    return in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(-1, 101)
                            : in.ConsumeIntegral<int>();
  }
  static DateModel AnyDate(fuzzing::ByteSource& in) {
    // A braced list is evaluated from left to right, so the fields use the input's bytes in a
    // fixed order. The year is a placeholder here and is drawn last, from a range that takes in
    // the century rules for leap years.
    DateModel d{AnyUnsigned(in), AnyUnsigned(in), 0,
                AnyUnsigned(in), AnyUnsigned(in), AnyUnsigned(in)};
    d.year = in.ConsumeBool() ? in.ConsumeIntegralInRange<unsigned>(0, 2400)
                              : in.ConsumeIntegral<unsigned>();
    return d;
  }
  static int Index(fuzzing::ByteSource& in) {
    return in.ConsumeIntegralInRange(0, kEach - 1);
  }
  static Ref AnyRef(fuzzing::ByteSource& in, bool allowNull) {
    const int kind = in.ConsumeIntegralInRange(allowNull ? -1 : 0, kKinds - 1);
    // The index is drawn even when the kind is -1.
    return {kind, Index(in)};
  }
  // A room-like object: a room or a cash office.
  static Ref AnyRoom(fuzzing::ByteSource& in) {
    return {in.ConsumeBool() ? kRoom : kOffice, Index(in)};
  }
  static CDate Build(const DateModel& d) {
    return CDate(d.day, d.month, d.year, d.hour, d.minute, d.second);
  }

  void CheckObject(Ref r);

  // These starting models must agree entry by entry with the objects below: an input without bytes
  // runs no step and goes straight to CheckAll.
  DateModel dateModels_[kEach] = {{27, 12, 1978, 0, 0, 0},
                                  {1, 1, 2000, 1, 2, 3}};
  RoomModel roomModels_[kEach] = {{10, 20}, {11, 21}};
  OfficeModel officeModels_[kEach] = {{{10, 20}, 1}, {{11, 21}, 2}};
  HouseModel houseModels_[kEach] = {{{27, 12, 1978, 0, 0, 0}, {}},
                                    {{27, 12, 1978, 0, 0, 0}, {}}};
  ErrorModel errorModels_[kEach] = {{"first", {kHouse, 0}},
                                    {"second", {-1, 0}}};

  // Members are initialized in the order of declaration, and the houses are built from dates_[0],
  // so the dates must stay above them.
  CDate dates_[kEach] = {CDate(27, 12, 1978, 0, 0, 0),
                         CDate(1, 1, 2000, 1, 2, 3)};
  CRoom rooms_[kEach] = {CRoom(10, 20), CRoom(11, 21)};
  CCashOffice offices_[kEach] = {CCashOffice(10, 20, 1),
                                 CCashOffice(11, 21, 2)};
  CHouse houses_[kEach] = {CHouse(dates_[0]), CHouse(dates_[0])};
  CException errors_[kEach] = {CException("first", &houses_[0]),
                               CException("second", nullptr)};
};

void World::CheckObject(Ref r) {
  const CBasicClass* object = Object(r);
  Expect(object->ToString() == Text(r), "ToString");
  Expect(object->GetDebugInfo() == Dump(r), "GetDebugInfo");
  Expect(object->GetClassName() == kClassNames[r.kind], "GetClassName");
  // A valid object of the other kinds always has some text, so an empty one means invalid.
  const bool valid = r.kind == kError ? ErrorValid(r.index) : !Text(r).empty();
  Expect(object->IsValid() == valid, "IsValid");
}

// Runs one operation on the objects and carries it over to the models. Operations with a result
// compare it with what the model predicts; the stored state is compared when CheckObject reaches
// the object.
void World::Step(fuzzing::ByteSource& in) {
  switch (in.ConsumeIntegralInRange(0, 11)) {
    case 0: {  // a new date
      const int i = Index(in);
      dateModels_[i] = AnyDate(in);
      // Building from the model, after all values are drawn, gives both sides the same fields.
      dates_[i] = Build(dateModels_[i]);
      break;
    }
    case 1: {  // a new room
      const int i = Index(in);
      roomModels_[i] = {AnyInt(in), AnyInt(in)};
      rooms_[i] = CRoom(roomModels_[i].number, roomModels_[i].area);
      break;
    }
    case 2: {  // a new cash office
      const int i = Index(in);
      officeModels_[i] = {{AnyInt(in), AnyInt(in)}, AnyInt(in)};
      offices_[i] =
          CCashOffice(officeModels_[i].room.number, officeModels_[i].room.area,
                      officeModels_[i].counter);
      break;
    }
    case 3: {  // a new, empty house
      const int i = Index(in);
      const int d = Index(in);
      // The model takes the date by value, so a later new date in that slot is expected to leave
      // the house as it was.
      houseModels_[i] = {dateModels_[d], {}};
      houses_[i] = CHouse(dates_[d]);
      break;
    }
    case 4: {  // a new error object, whose source may be one, itself too
      const int i = Index(in);
      const Ref source = AnyRef(in, true);
      // The message may hold any bytes, NUL included, and is at most 40 long. The source was drawn
      // beforehand, so its bytes are used first.
      errorModels_[i] = {in.ConsumeRandomLengthString(40), source};
      errors_[i] = CException(errorModels_[i].message, Object(source));
      break;
    }
    case 5: {  // Insert
      HouseModel& model = houseModels_[Index(in)];
      // The index is recovered from the model's position, so that one draw picks both the model
      // and its house.
      CHouse& house = houses_[&model - houseModels_];
      const Ref room = AnyRoom(in);
      const bool valid = room.kind == kRoom ? Valid(roomModels_[room.index])
                                            : Valid(officeModels_[room.index]);
      // The prediction is made before the call. A cash office with a bad counter is refused
      // although only its room part would be stored, and office (10, 20, 1) is refused once room
      // (10, 20) is in the house.
      const bool expected = valid && !Holds(model, RoomPart(room));
      const auto* pRoom = dynamic_cast<const CRoom*>(Object(room));
      Expect(house.Insert(*pRoom) == expected, "Insert");
      if (expected) model.rooms.push_back(RoomPart(room));
      break;
    }
    case 6: {  // Find
      const int i = Index(in);
      const Ref room = AnyRoom(in);
      const auto* pRoom = dynamic_cast<const CRoom*>(Object(room));
      // Validity needs no check of its own: Insert refuses invalid rooms, so the model never holds
      // one.
      Expect(houses_[i].Find(*pRoom) == Holds(houseModels_[i], RoomPart(room)),
             "Find");
      break;
    }
    case 7: {  // Copy, onto itself too
      const int to = Index(in);
      const int from = Index(in);
      Expect(&houses_[to].Copy(houses_[from]) == &houses_[to], "Copy result");
      houseModels_[to] = houseModels_[from];
      break;
    }
    case 8: {  // Equals and copy construction
      const int a = Index(in);
      const int b = Index(in);
      Expect(houses_[a].Equals(houses_[b]) ==
                 Same(houseModels_[a], houseModels_[b]),
             "Equals");
      const CHouse copy(houses_[a]);
      // The dump shows the count and the rooms in order, and does so for an invalid house too,
      // where the text would be empty.
      Expect(copy.GetDebugInfo() == ::Dump(houseModels_[a]), "copy");
      break;
    }
    case 9: {  // Assign through the base
      const Ref to = AnyRef(in, false);
      const Ref from = AnyRef(in, true);
      const bool self = to.kind == from.kind && to.index == from.index;
      // Null, an unaccepted class and the object itself must all be refused. A room takes a cash
      // office's room part; a cash office given a room returns false.
      const bool expected =
          from.kind >= 0 && Accepts(to.kind, from.kind) && !self;
      Expect(Object(to)->Assign(Object(from)) == expected, "Assign");
      // After a refusal the model stays as it is, so a library object that changed anyway fails a
      // later check.
      if (expected) ModelCopy(to, from);
      break;
    }
    case 10: {  // IsEqual through the base
      const Ref a = AnyRef(in, false);
      const Ref b = AnyRef(in, true);
      const bool self = a.kind == b.kind && a.index == b.index;
      // Compared with itself, only a date is expected to be equal; the other kinds return false.
      // ModelEquals stands last because Accepts must hold before it reads the arrays.
      const bool expected = b.kind >= 0 && Accepts(a.kind, b.kind) &&
                            (!self || a.kind == kDate) && ModelEquals(a, b);
      Expect(Object(a)->IsEqual(Object(b)) == expected, "IsEqual");
      break;
    }
    default:  // texts, dumps, names and validity
      CheckObject(AnyRef(in, false));
      break;
  }
}

}  // namespace

// Each input gets a new world, so a failure depends on that input alone and can be replayed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  fuzzing::ByteSource in(data, size);
  World world;
  // The loop ends because choosing the operation uses up at least one byte. If the input runs out
  // within a step, its remaining draws give their lowest values or empty texts.
  while (in.remaining_bytes() > 0) {
    world.Step(in);
  }
  // Most steps check only a result, so this final pass finds state that drifted from the models
  // unnoticed.
  world.CheckAll();
  return 0;
}
