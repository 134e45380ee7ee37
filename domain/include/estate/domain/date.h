#ifndef ESTATE_DOMAIN_DATE_H_
#define ESTATE_DOMAIN_DATE_H_

/// \file
/// The date with a time of day, and the clock and calendar functions it uses.

#include <string>

#include "estate/core/basic_class.h"
#include "estate/core/export.h"

/// Stores the current local date and time in the six parts: the month counts
/// from 1 and the year in full. When the clock cannot be read or converted,
/// all six parts are 0, which is no valid date. It reads the time-zone
/// setting (TZ) at each call through the C library's tzset, whose internal
/// lock ThreadSanitizer cannot see: a program run under it with several
/// threads reading the clock needs the suppression race:tzset_internal.
ESTATE_EXPORT void ReadLocalTime(unsigned* pDay, unsigned* pMonth,
                                 unsigned* pYear, unsigned* pHour,
                                 unsigned* pMinute, unsigned* pSecond);

/// Returns true iff nYear is a leap year of the Gregorian calendar.
ESTATE_EXPORT bool IsLeapYear(unsigned nYear);

/// A calendar date with a time of day, to the second. The six parts are kept
/// exactly as given; IsValid() tells whether they form a real date and time.
/// Intentionally copyable.
class ESTATE_EXPORT CDate : public CBasicClass {
 public:
  /// The current local date and time (see ReadLocalTime).
  CDate();
  /// Stores the six parts as given; IsValid() judges them.
  CDate(unsigned nDay, unsigned nMonth, unsigned nYear, unsigned nHour,
        unsigned nMinute, unsigned nSecond);

  /// Copies all six parts; returns the receiver.
  CDate& Copy(const CDate& other);
  /// Returns true iff all six parts are equal.
  bool Equals(const CDate& other) const;

  /// "DD.MM.YYYY - hh:mm:ss", without a line end; the year is not padded.
  std::string ToString() const override;
  std::string GetDebugInfo() const override;
  /// Returns "CDate".
  std::string GetClassName() const override;
  bool Assign(const CBasicClass* pOther) override;
  /// Unlike other objects, a date compared with itself is equal.
  bool IsEqual(const CBasicClass* pOther) const override;
  bool IsValid() const override;

 private:
  unsigned m_nDay = 0;
  unsigned m_nMonth = 0;
  unsigned m_nYear = 0;
  unsigned m_nHour = 0;
  unsigned m_nMinute = 0;
  unsigned m_nSecond = 0;
};

#endif  // ESTATE_DOMAIN_DATE_H_
