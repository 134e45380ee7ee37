// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_DOMAIN_DATE_H_
#define ESTATE_DOMAIN_DATE_H_

/// \file
/// The date with a time of day, and the clock and calendar functions it uses.

#include <cstddef>
#include <functional>
#include <string>

#include "estate/core/basic_class.h"
#include "estate/core/export.h"

/// Stores the current local date and time in the six parts: the month counts
/// from 1 and the year in full. When the clock cannot be read or converted,
/// or reads a year that the year part cannot hold (before year 0, or beyond
/// the years the C library converts to), all six parts are 0, which is no
/// valid date. At a leap second, which a time zone that counts them
/// (right/UTC) reads as second 60, the second is 59, the minute's last: the
/// parts are always a real time or all 0. It reads the time-zone
/// setting (TZ) at each call through the C library's tzset, whose internal
/// lock ThreadSanitizer cannot see: a program run under it with several
/// threads reading the clock needs the suppression race:tzset_internal.
/// REQUIRES: all six pointers point to objects the call may write; none is
/// checked.
ESTATE_EXPORT void ReadLocalTime(unsigned* pDay, unsigned* pMonth,
                                 unsigned* pYear, unsigned* pHour,
                                 unsigned* pMinute, unsigned* pSecond) noexcept;

/// Returns true iff nYear is a leap year of the Gregorian calendar.
[[nodiscard]] ESTATE_EXPORT bool IsLeapYear(unsigned nYear) noexcept;

/// A calendar date with a time of day, to the second: local wall-clock
/// parts, with no time zone. The six parts are kept exactly as given;
/// IsValid() tells whether they form a real date and time. Dates compare
/// with == as Equals does and are ordered by < (and >, <=, >=), year first,
/// so they serve as keys of std::set and std::map; std::hash<CDate> makes
/// them keys of the unordered containers, and operator<< of CBasicClass
/// writes a date's text to a stream. Intentionally copyable.
/// Threads: any thread may read the clock at any time. A change to the
/// time-zone setting while another thread reads the clock is the caller's
/// race, as it is for the C library.
/// \par Related functions
/// - \ref operator<<(std::ostream&, const CBasicClass&) "operator<<" of
///   CBasicClass writes a date's text to a stream;
/// - \ref std::hash<CDate> "std::hash<CDate>" hashes it.
class ESTATE_EXPORT CDate : public CBasicClass {
 public:
  /// The current local date and time (see ReadLocalTime).
  CDate() noexcept;
  /// Stores the six parts as given; IsValid() judges them.
  CDate(unsigned nDay, unsigned nMonth, unsigned nYear, unsigned nHour,
        unsigned nMinute, unsigned nSecond) noexcept;

  /// Returns the day of the month, as stored.
  [[nodiscard]] unsigned GetDay() const noexcept { return m_nDay; }
  /// Returns the month, counted from 1, as stored.
  [[nodiscard]] unsigned GetMonth() const noexcept { return m_nMonth; }
  /// Returns the year in full (1978, not 78), as stored.
  [[nodiscard]] unsigned GetYear() const noexcept { return m_nYear; }
  [[nodiscard]] unsigned GetHour() const noexcept { return m_nHour; }
  [[nodiscard]] unsigned GetMinute() const noexcept { return m_nMinute; }
  [[nodiscard]] unsigned GetSecond() const noexcept { return m_nSecond; }

  /// Copies all six parts; returns the receiver.
  CDate& Copy(const CDate& other) noexcept;
  /// Returns true iff all six parts are equal.
  [[nodiscard]] bool Equals(const CDate& other) const noexcept;

  /// "DD.MM.YYYY - hh:mm:ss", without a line end; the year is not padded.
  [[nodiscard]] std::string ToString() const override;
  [[nodiscard]] std::string GetDebugInfo() const override;
  [[nodiscard]] std::string GetClassName() const override;
  bool Assign(const CBasicClass* pOther) override;
  /// Unlike other objects, a date compared with itself is equal.
  [[nodiscard]] bool IsEqual(const CBasicClass* pOther) const override;
  /// Returns true iff the month is 1..12, the day is 1 to the month's
  /// length (31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, with 29 for
  /// February of a year that IsLeapYear), the hour is 0..23, and the minute
  /// and second are 0..59; 23:59:60 is no valid time. Any year is valid,
  /// 0 and 4,000,000,000 among them.
  [[nodiscard]] bool IsValid() const override;

 private:
  unsigned m_nDay = 0;
  unsigned m_nMonth = 0;
  unsigned m_nYear = 0;
  unsigned m_nHour = 0;
  unsigned m_nMinute = 0;
  unsigned m_nSecond = 0;
};

/// Returns lhs.Equals(rhs): all six parts are equal. Unlike IsEqual, which
/// holds for a date and itself as well, == needs no type test.
/// \relates CDate
[[nodiscard]] inline bool operator==(const CDate& lhs,
                                     const CDate& rhs) noexcept {
  return lhs.Equals(rhs);
}
/// Returns !(lhs == rhs).
/// \relates CDate
[[nodiscard]] inline bool operator!=(const CDate& lhs,
                                     const CDate& rhs) noexcept {
  return !lhs.Equals(rhs);
}

/// Returns true iff lhs's parts come before rhs's: the years decide, then
/// the months, days, hours, minutes and seconds. Two dates are unordered,
/// neither before the other, exactly when they are ==. Invalid dates are
/// ordered by the same rule. It is the order of wall-clock readings, not
/// of instants: a date holds no zone, so across the autumn clock change a
/// later instant can read as an earlier date.
/// \relates CDate
[[nodiscard]] ESTATE_EXPORT bool operator<(const CDate& lhs,
                                           const CDate& rhs) noexcept;
/// Returns rhs < lhs.
/// \relates CDate
[[nodiscard]] inline bool operator>(const CDate& lhs,
                                    const CDate& rhs) noexcept {
  return rhs < lhs;
}
/// Returns !(rhs < lhs).
/// \relates CDate
[[nodiscard]] inline bool operator<=(const CDate& lhs,
                                     const CDate& rhs) noexcept {
  return !(rhs < lhs);
}
/// Returns !(lhs < rhs).
/// \relates CDate
[[nodiscard]] inline bool operator>=(const CDate& lhs,
                                     const CDate& rhs) noexcept {
  return !(lhs < rhs);
}

namespace std {
/// The hash of a date, from all six parts: equal dates hash alike, and
/// dates that differ in any part rarely collide.
template <>
struct hash<CDate> {
  [[nodiscard]] ESTATE_EXPORT size_t
  operator()(const CDate& date) const noexcept;
};
}  // namespace std

#endif  // ESTATE_DOMAIN_DATE_H_
