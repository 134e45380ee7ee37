// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_DOMAIN_CASH_OFFICE_H_
#define ESTATE_DOMAIN_CASH_OFFICE_H_

#include <cstddef>
#include <functional>
#include <string>

#include "estate/core/export.h"
#include "estate/domain/room.h"

/// A room with a counter number. Its texts and dumps begin with those of its
/// room part. Unlike the other classes, its typed Copy and Equals are
/// virtual, so that Assign and IsEqual reach a derived class's versions.
/// Two cash offices compare with == and hash through std::hash<CCashOffice>
/// by number, area and counter. Intentionally copyable.
/// \par Related functions
/// - \ref operator<<(std::ostream&, const CBasicClass&) "operator<<" of
///   CBasicClass writes a cash office's text to a stream;
/// - \ref std::hash<CCashOffice> "std::hash<CCashOffice>" hashes it.
class ESTATE_EXPORT CCashOffice : public CRoom {
 public:
  /// Stores the three values as given; IsValid() judges them.
  CCashOffice(int nNumberOfRoom, int nArea, int nNumberOfCounter) noexcept;

  [[nodiscard]] int GetNumberOfCounter() const noexcept {
    return m_nNumberOfCounter;
  }

  /// The room text, then " Counter no. C." and a line end.
  [[nodiscard]] std::string ToString() const override;
  /// The room's dump, then the cash office's own two lines.
  [[nodiscard]] std::string GetDebugInfo() const override;
  [[nodiscard]] std::string GetClassName() const override;
  /// Refuses a plain room: only a cash office passes the type test.
  bool Assign(const CBasicClass* pOther) override;
  [[nodiscard]] bool IsEqual(const CBasicClass* pOther) const override;
  /// Returns true iff the room part is valid as a CRoom (number and area
  /// 1..100) and the counter is 1..100.
  [[nodiscard]] bool IsValid() const override;

  /// Copies number, area and counter; returns the receiver.
  virtual CCashOffice& Copy(const CCashOffice& other);
  /// Returns true iff the rooms are equal and the counters are.
  [[nodiscard]] virtual bool Equals(const CCashOffice& other) const;

 private:
  int m_nNumberOfCounter;
};

/// Returns lhs.Equals(rhs): number, area and counter are equal. Unlike
/// IsEqual, it holds for a cash office and itself. A cash office and a plain
/// room compare as rooms, by CRoom's ==.
/// \relates CCashOffice
[[nodiscard]] inline bool operator==(const CCashOffice& lhs,
                                     const CCashOffice& rhs) {
  return lhs.Equals(rhs);
}
/// Returns !(lhs == rhs).
/// \relates CCashOffice
[[nodiscard]] inline bool operator!=(const CCashOffice& lhs,
                                     const CCashOffice& rhs) {
  return !lhs.Equals(rhs);
}

namespace std {
/// The hash of a cash office, from its number, area and counter: equal cash
/// offices hash alike, and cash offices that differ in any of the three
/// rarely collide.
template <>
struct hash<CCashOffice> {
  [[nodiscard]] ESTATE_EXPORT size_t
  operator()(const CCashOffice& office) const noexcept;
};
}  // namespace std

#endif  // ESTATE_DOMAIN_CASH_OFFICE_H_
