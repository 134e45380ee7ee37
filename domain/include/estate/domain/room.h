// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_DOMAIN_ROOM_H_
#define ESTATE_DOMAIN_ROOM_H_

/// \file
/// The room, the element of a house.

#include <string>

#include "estate/core/basic_class.h"
#include "estate/core/export.h"

/// A numbered room with a floor area in square feet. Both values are kept as
/// given; a room is valid when each lies in kMinValue..kMaxValue (1..100). Two
/// rooms are equal when number and area are; a house keeps its rooms distinct
/// by that rule. Intentionally copyable: a copy of a derived room is a plain
/// room.
class ESTATE_EXPORT CRoom : public CBasicClass {
 public:
  /// The lowest number and area of a valid room.
  static constexpr int kMinValue = 1;
  /// The highest number and area of a valid room.
  static constexpr int kMaxValue = 100;

  /// Stores both values as given; IsValid() judges them.
  CRoom(int nNumberOfRoom, int nArea) noexcept;

  /// Returns the room's number.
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
  /// Returns "CRoom".
  [[nodiscard]] std::string GetClassName() const override;
  bool Assign(const CBasicClass* pOther) override;
  [[nodiscard]] bool IsEqual(const CBasicClass* pOther) const override;
  [[nodiscard]] bool IsValid() const override;

 private:
  int m_nNumberOfRoom;
  int m_nArea;
};

#endif  // ESTATE_DOMAIN_ROOM_H_
