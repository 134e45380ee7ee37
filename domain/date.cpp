// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/domain/date.h"

#include <array>

#include "estate/core/hash_builder.h"
#include "estate/core/render.h"
#include "estate/domain/date_text.h"

using estate::internal::DebugText;
using estate::internal::HashBuilder;
using estate::internal::Text;
using estate::internal::WithDateTextParts;

namespace {

// The six parts from the largest unit of time to the smallest.
std::array<unsigned, 6> PartsInTimeOrder(const CDate& date) noexcept {
  // std::array compares from the front, so the year must stand first: 31.12.2023 gives {2023, 12,
  // 31, ...} and sorts before 01.01.2024 with {2024, 1, 1, ...}.
  return {date.GetYear(), date.GetMonth(),  date.GetDay(),
          date.GetHour(), date.GetMinute(), date.GetSecond()};
}

}  // namespace

bool IsLeapYear(unsigned nYear) noexcept {
  // 2023 fails the first test; 1900 passes it but is divisible by 100 and not by 400, so it is no
  // leap year; 2000 is one through the 400 rule.
  return nYear % 4U == 0U && (nYear % 400U == 0U || nYear % 100U != 0U);
}

CDate::CDate() noexcept {
  // All six pointers have the same type, so the compiler would not notice two of them swapped: the
  // order is day, month, year, then the time.
  ReadLocalTime(&m_nDay, &m_nMonth, &m_nYear, &m_nHour, &m_nMinute, &m_nSecond);
}

CDate::CDate(unsigned nDay, unsigned nMonth, unsigned nYear, unsigned nHour,
             unsigned nMinute, unsigned nSecond) noexcept
    : m_nDay(nDay),
      m_nMonth(nMonth),
      m_nYear(nYear),
      m_nHour(nHour),
      m_nMinute(nMinute),
      m_nSecond(nSecond) {}

CDate& CDate::Copy(const CDate& other) noexcept {
  m_nDay = other.m_nDay;
  m_nMonth = other.m_nMonth;
  m_nYear = other.m_nYear;
  m_nHour = other.m_nHour;
  m_nMinute = other.m_nMinute;
  m_nSecond = other.m_nSecond;
  return *this;
}

bool CDate::Equals(const CDate& other) const noexcept {
  return m_nDay == other.m_nDay && m_nMonth == other.m_nMonth &&
         m_nYear == other.m_nYear && m_nHour == other.m_nHour &&
         m_nMinute == other.m_nMinute && m_nSecond == other.m_nSecond;
}

std::string CDate::ToString() const {
  // The parts arrive as one pack that Text joins. IsValid is not consulted, so an invalid date is
  // written out as well.
  return WithDateTextParts(*this,
                           [](const auto&... parts) { return Text(parts...); });
}

std::string CDate::GetDebugInfo() const {
  return DebugText(
      "CDate", "      m_nDay    = ", m_nDay, "\n      m_nMonth  = ", m_nMonth,
      "\n      m_nYear   = ", m_nYear, "\n      m_nHour   = ", m_nHour,
      "\n      m_nMinute = ", m_nMinute, "\n      m_nSecond = ", m_nSecond,
      '\n');
}

std::string CDate::GetClassName() const { return "CDate"; }

bool CDate::Assign(const CBasicClass* pOther) {
  const auto* pDate = dynamic_cast<const CDate*>(pOther);
  if (pDate == nullptr || pDate == this) {
    return false;
  }
  Copy(*pDate);
  return true;
}

bool CDate::IsEqual(const CBasicClass* pOther) const {
  const auto* pDate = dynamic_cast<const CDate*>(pOther);
  return pDate != nullptr && Equals(*pDate);
}

bool CDate::IsValid() const {
  static constexpr unsigned kDaysInMonth[12] = {31, 28, 31, 30, 31, 30,
                                                31, 31, 30, 31, 30, 31};
  // This test must precede the table lookup: month 0 would wrap m_nMonth - 1U to the largest
  // unsigned value, and month 13 would read index 12, one past the end.
  if (m_nMonth == 0U || m_nMonth > 12U) {
    return false;
  }
  unsigned nDays = kDaysInMonth[m_nMonth - 1U];
  // For 29.02.2024 the limit rises from 28 to 29 and the day passes; for 29.02.2023 it stays 28
  // and the day is refused.
  if (m_nMonth == 2U && IsLeapYear(m_nYear)) {
    nDays = 29U;
  }
  if (m_nDay == 0U || m_nDay > nDays) {
    return false;
  }
  // The parts are unsigned, so upper bounds are enough.
  return m_nHour <= 23U && m_nMinute <= 59U && m_nSecond <= 59U;
}

bool operator<(const CDate& lhs, const CDate& rhs) noexcept {
  return PartsInTimeOrder(lhs) < PartsInTimeOrder(rhs);
}

std::size_t std::hash<CDate>::operator()(const CDate& date) const noexcept {
  HashBuilder builder;
  for (const unsigned nPart : PartsInTimeOrder(date)) {
    // These are the same six parts that Equals compares, which keeps equal dates on equal hashes.
    builder.Add(nPart);
  }
  return builder.Get();
}
