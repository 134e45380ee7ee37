// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_BENCH_TEXT_REFERENCE_H_
#define ESTATE_BENCH_TEXT_REFERENCE_H_

// The yardstick of the texts: the library's bytes written in the most direct
// form that keeps the library's design. Each text is written into a buffer on
// the stack, its numbers by a digit writer that stays inline and the rest by
// memcpy, and its string is built once at its length; a house's text goes into
// one string sized once. The parts that a check bounds, a valid room's numbers
// and a valid date's parts but the year, are written for their range alone. The
// calls that the design makes through an object's dispatch stay virtual calls,
// to code in another file, as the library's are: each text is asked for by one,
// as a caller asks for an object's ToString; each text asks for its object's
// check by one, as a text asks for the most derived IsValid; a house asks each
// room for the room's own string, and a chain the room that it ends in for the
// room's. A cash office takes its room's text as a string. The checks are the
// shortest that judge as the library does: a bit for each valid room of a
// house, and Brent's walk, which reaches each link once, for a chain. The code
// shares nothing with the library's own writing, so that a fault of the one
// cannot hide in the other.
#include <string>

#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"
#include "estate/errors/exception.h"

namespace reference {

// The yardstick's texts and checks. The texts of a house and of a chain
// render the houses and the chains of plain error objects that end in a
// room, which the benchmarks build.
class Design {
 public:
  Design() = default;
  Design(const Design&) = delete;
  Design& operator=(const Design&) = delete;
  virtual ~Design() = default;

  [[nodiscard]] virtual bool IsValidDate(const CDate& date) const;
  [[nodiscard]] virtual bool IsValidRoom(const CRoom& room) const;
  [[nodiscard]] virtual bool IsValidOffice(const CCashOffice& office) const;
  [[nodiscard]] virtual bool IsValidHouse(const CHouse& house) const;
  [[nodiscard]] virtual bool IsValidChain(const CException& head) const;

  [[nodiscard]] virtual std::string DateText(const CDate& date) const;
  [[nodiscard]] virtual std::string DateDebugText(const CDate& date) const;
  [[nodiscard]] virtual std::string RoomText(const CRoom& room) const;
  [[nodiscard]] virtual std::string RoomDebugText(const CRoom& room) const;
  [[nodiscard]] virtual std::string CashOfficeText(
      const CCashOffice& office) const;
  [[nodiscard]] virtual std::string CashOfficeDebugText(
      const CCashOffice& office) const;
  [[nodiscard]] virtual std::string HouseText(const CHouse& house) const;
  [[nodiscard]] virtual std::string HouseDebugText(const CHouse& house) const;
  [[nodiscard]] virtual std::string ChainText(const CException& head) const;

  // The floor below the design's house texts: each room's line written
  // straight into the house's text, with no string of the room's.
  [[nodiscard]] virtual std::string HouseTextDirect(const CHouse& house) const;
  [[nodiscard]] virtual std::string HouseDebugTextDirect(
      const CHouse& house) const;
};

}  // namespace reference

#endif  // ESTATE_BENCH_TEXT_REFERENCE_H_
