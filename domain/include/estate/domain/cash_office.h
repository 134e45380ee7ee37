// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_DOMAIN_CASH_OFFICE_H_
#define ESTATE_DOMAIN_CASH_OFFICE_H_

/// \file
/// The cash office, a room with a counter.

#include <string>

#include "estate/core/export.h"
#include "estate/domain/room.h"

/// A room with a counter number, valid in 1..100 besides the room's own rules.
/// Its texts and dumps begin with those of its room part. Unlike the other
/// classes, its typed Copy and Equals are virtual, so that Assign and IsEqual
/// reach a derived class's versions. Intentionally copyable.
class ESTATE_EXPORT CCashOffice : public CRoom {
 public:
  /// Stores the three values as given; IsValid() judges them.
  CCashOffice(int nNumberOfRoom, int nArea, int nNumberOfCounter) noexcept;

  /// The room text, then " Counter no. C." and a line end.
  [[nodiscard]] std::string ToString() const override;
  /// The room's dump, then the cash office's own two lines.
  [[nodiscard]] std::string GetDebugInfo() const override;
  /// Returns "CCashOffice".
  [[nodiscard]] std::string GetClassName() const override;
  /// Refuses a plain room: only a cash office passes the type test.
  bool Assign(const CBasicClass* pOther) override;
  [[nodiscard]] bool IsEqual(const CBasicClass* pOther) const override;
  [[nodiscard]] bool IsValid() const override;

  /// Copies number, area and counter; returns the receiver.
  virtual CCashOffice& Copy(const CCashOffice& other);
  /// Returns true iff the rooms are equal and the counters are.
  [[nodiscard]] virtual bool Equals(const CCashOffice& other) const;

 private:
  int m_nNumberOfCounter;
};

#endif  // ESTATE_DOMAIN_CASH_OFFICE_H_
