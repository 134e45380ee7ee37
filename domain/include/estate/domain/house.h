// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_DOMAIN_HOUSE_H_
#define ESTATE_DOMAIN_HOUSE_H_

#include <cstddef>
#include <list>
#include <string>

#include "estate/core/basic_class.h"
#include "estate/core/export.h"
#include "estate/domain/date.h"
#include "estate/domain/room.h"

/// A house: a foundation date and the rooms it holds, in insertion order.
/// The house owns plain CRoom copies of the rooms inserted into it: a cash
/// office loses its counter there. Insert keeps the rooms distinct and takes
/// only a room that is valid under its own class's rules; a room of a derived
/// class with looser rules than CRoom's (a number of 200, say) is taken and
/// stored as a plain CRoom that is invalid, and the house is then invalid
/// and renders as the empty string. Equality is not symmetric: a house
/// equals another when the dates are equal and it holds every room of the
/// other, whatever else it holds. For that reason a house has no == (which
/// must be symmetric): use Equals. The checks (IsValid, Equals, IsEqual,
/// Find) allocate nothing and never throw.
/// \par Related functions
/// - \ref operator<<(std::ostream&, const CBasicClass&) "operator<<" of
///   CBasicClass writes a house's text to a stream.
class ESTATE_EXPORT CHouse : public CBasicClass {
 public:
  /// Founded at the current local time (see CDate()).
  CHouse();
  /// Founded on a copy of date, with no rooms.
  explicit CHouse(const CDate& date);
  /// Intentionally copyable, and never moved from: a copy has the other's
  /// date and copies of its rooms, and the source keeps its rooms, also when
  /// it is an rvalue. Assignment is Copy, so if a room cannot be allocated
  /// the house is unchanged and std::bad_alloc reaches the caller.
  CHouse(const CHouse& other) = default;
  CHouse& operator=(const CHouse& other);
  ~CHouse() override;

  /// Appends a plain copy of room and returns true, unless room is invalid
  /// under its own class's rules or equals a stored room, which returns false.
  /// Throws CException, with the house as its source, when the house holds
  /// more rooms than its limit (357,913,941); a house at the limit still takes
  /// one more. CRoom's own rules allow 10,000 distinct valid rooms (numbers
  /// and areas 1..100), so only rooms of a derived class with looser rules
  /// can reach the limit. If a room cannot be allocated, the house is unchanged
  /// and std::bad_alloc reaches the caller.
  bool Insert(const CRoom& room);
  /// Returns true iff a stored room Equals room.
  [[nodiscard]] bool Find(const CRoom& room) const noexcept;

  [[nodiscard]] const CDate& GetDateOfFoundation() const noexcept {
    return m_dtDateOfFoundation;
  }
  [[nodiscard]] std::size_t GetCount() const noexcept {
    return m_vecSet.size();
  }
  /// Returns the rooms, in insertion order, for reading. The reference is
  /// valid as long as the house; Insert and Copy change what it shows.
  [[nodiscard]] const std::list<CRoom>& GetRooms() const noexcept {
    return m_vecSet;
  }

  /// Takes the other house's date and rooms, position by position; returns the
  /// receiver. If a room cannot be allocated, the house is unchanged and
  /// std::bad_alloc reaches the caller.
  CHouse& Copy(const CHouse& other);
  /// Returns true iff the dates are equal and every room of other is stored
  /// here; the room counts are not compared.
  [[nodiscard]] bool Equals(const CHouse& other) const noexcept;

  /// A header line with the date and room count, then each room's text after
  /// three blanks and followed by an empty line.
  [[nodiscard]] std::string ToString() const override;
  [[nodiscard]] std::string GetDebugInfo() const override;
  [[nodiscard]] std::string GetClassName() const override;
  bool Assign(const CBasicClass* pOther) override;
  [[nodiscard]] bool IsEqual(const CBasicClass* pOther) const override;
  /// Returns true iff the foundation date is valid (see CDate::IsValid),
  /// every room is valid as a CRoom (number and area 1..100) and no two
  /// rooms are equal. A house with a valid date and no rooms is valid.
  [[nodiscard]] bool IsValid() const override;

 private:
  CDate m_dtDateOfFoundation;
  std::list<CRoom> m_vecSet;
};

#endif  // ESTATE_DOMAIN_HOUSE_H_
