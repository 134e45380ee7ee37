// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_DOMAIN_ROOM_H_
#define ESTATE_DOMAIN_ROOM_H_

#include <cstddef>
#include <functional>
#include <string>

#include "estate/core/basic_class.h"
#include "estate/core/export.h"

/// A numbered room with a floor area in square feet. Both values are kept as
/// given; IsValid() judges them. Two rooms are equal when number and area
/// are; a house keeps its rooms distinct by that rule. Rooms compare with ==
/// by it and hash by it through std::hash<CRoom>, so they are keys of the
/// unordered containers; they have no order, so no keys of std::set or
/// std::map. operator<< of CBasicClass writes a room's text to a stream.
/// Intentionally copyable: a copy of a derived room is a plain room.
/// \par Related functions
/// - \ref operator<<(std::ostream&, const CBasicClass&) "operator<<" of
///   CBasicClass writes a room's text to a stream;
/// - \ref std::hash<CRoom> "std::hash<CRoom>" hashes it.
class ESTATE_EXPORT CRoom : public CBasicClass {
 public:
  /// The lowest number and area of a valid room.
  static constexpr int kMinValue = 1;
  /// The highest number and area of a valid room.
  static constexpr int kMaxValue = 100;

  /// Stores both values as given; IsValid() judges them.
  CRoom(int nNumberOfRoom, int nArea) noexcept;

  [[nodiscard]] int GetNumberOfRoom() const noexcept { return m_nNumberOfRoom; }
  /// Returns the room's floor area in square feet.
  [[nodiscard]] int GetArea() const noexcept { return m_nArea; }

  /// Copies number and area; returns the receiver.
  CRoom& Copy(const CRoom& other) noexcept;
  /// Returns true iff number and area are equal.
  [[nodiscard]] bool Equals(const CRoom& other) const noexcept;

  /// "Room no. N covers an area of A square feet." and a line end.
  [[nodiscard]] std::string ToString() const override;
  [[nodiscard]] std::string GetDebugInfo() const override;
  [[nodiscard]] std::string GetClassName() const override;
  bool Assign(const CBasicClass* pOther) override;
  [[nodiscard]] bool IsEqual(const CBasicClass* pOther) const override;
  /// Returns true iff the number and the area each lie in
  /// kMinValue..kMaxValue, 1..100; zero and negative values are invalid.
  [[nodiscard]] bool IsValid() const override;

 private:
  int m_nNumberOfRoom;
  int m_nArea;
};

/// Returns lhs.Equals(rhs): the numbers and the areas are equal. Unlike
/// IsEqual, it holds for a room and itself. A cash office on either side
/// compares as a room, its counter left out, as a house's rule on
/// duplicates has it; so == across rooms and cash offices is not
/// transitive: a room equals two cash offices that differ in their counters
/// and are not == to each other.
/// \relates CRoom
[[nodiscard]] inline bool operator==(const CRoom& lhs,
                                     const CRoom& rhs) noexcept {
  return lhs.Equals(rhs);
}
/// Returns !(lhs == rhs).
/// \relates CRoom
[[nodiscard]] inline bool operator!=(const CRoom& lhs,
                                     const CRoom& rhs) noexcept {
  return !lhs.Equals(rhs);
}

namespace std {
/// The hash of a room, from its number and area: equal rooms hash alike, and
/// rooms that differ in either rarely collide. A cash office hashes here as
/// the room it is.
template <>
struct hash<CRoom> {
  [[nodiscard]] ESTATE_EXPORT size_t
  operator()(const CRoom& room) const noexcept;
};
}  // namespace std

#endif  // ESTATE_DOMAIN_ROOM_H_
