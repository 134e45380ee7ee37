// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_BENCH_TEXT_REFERENCE_H_
#define ESTATE_BENCH_TEXT_REFERENCE_H_

// The yardstick of the texts: the library's bytes written in the most direct
// form that keeps the library's design. Each text is written into a buffer
// on the stack by std::to_chars and memcpy, and its string is built once at
// its length. A house's text goes into one string sized once, and each room's
// text comes from a virtual call that returns the room's own string, as the
// library asks each room. A cash office takes the text and the dump of its
// room as strings, as the library does. Every text makes the checks that the
// library must make, the shortest way: the house's and the error chain's as
// well. The code shares nothing with the library's own writing, so that a
// fault of the one cannot hide in the other.
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <typeinfo>

#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"
#include "estate/errors/exception.h"

namespace reference {

// Each Put writes a part at pOut, where there is room for it, and returns
// the end of what it wrote.
inline char* Put(char* pOut, std::string_view part) noexcept {
  std::memcpy(pOut, part.data(), part.size());
  return pOut + part.size();
}
inline char* Put(char* pOut, char c) noexcept {
  *pOut = c;
  return pOut + 1;
}
// No integer here takes more than 24 characters.
template <typename Integer>
char* PutDecimal(char* pOut, Integer nValue) noexcept {
  return std::to_chars(pOut, pOut + 24, nValue).ptr;
}
// A value below 100 as exactly two digits; a larger one as it is.
inline char* PutTwoDigits(char* pOut, unsigned nValue) noexcept {
  if (nValue >= 100U) {
    return PutDecimal(pOut, nValue);
  }
  pOut[0] = static_cast<char>('0' + nValue / 10U);
  pOut[1] = static_cast<char>('0' + nValue % 10U);
  return pOut + 2;
}

// A text of at most N characters, written on the stack and returned as a
// string built once.
template <std::size_t N>
class Buffer {
 public:
  Buffer() = default;
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;
  ~Buffer() = default;

  [[nodiscard]] char* Start() noexcept { return m_chars.data(); }
  [[nodiscard]] std::string Text(const char* pEnd) const {
    return std::string(m_chars.data(),
                       static_cast<std::size_t>(pEnd - m_chars.data()));
  }

 private:
  std::array<char, N> m_chars;  // only the characters written are read
};

inline bool IsLeap(unsigned nYear) noexcept {
  return nYear % 4U == 0U && (nYear % 100U != 0U || nYear % 400U == 0U);
}

inline bool IsValidDate(const CDate& date) noexcept {
  static constexpr std::array<unsigned char, 12> kDays = {
      31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const unsigned nMonth = date.GetMonth();
  if (nMonth - 1U >= 12U) {
    return false;
  }
  const unsigned nDays =
      kDays[nMonth - 1U] + (nMonth == 2U && IsLeap(date.GetYear()) ? 1U : 0U);
  return date.GetDay() - 1U < nDays && date.GetHour() <= 23U &&
         date.GetMinute() <= 59U && date.GetSecond() <= 59U;
}

// The most characters of a valid date's text: six digits for the year is
// beyond any test's, and ten is an unsigned's most.
constexpr std::size_t kDateSize = 27;

inline char* PutDate(char* pOut, const CDate& date) noexcept {
  pOut = PutTwoDigits(pOut, date.GetDay());
  pOut = Put(pOut, '.');
  pOut = PutTwoDigits(pOut, date.GetMonth());
  pOut = Put(pOut, '.');
  pOut = PutDecimal(pOut, date.GetYear());
  pOut = Put(pOut, " - ");
  pOut = PutTwoDigits(pOut, date.GetHour());
  pOut = Put(pOut, ':');
  pOut = PutTwoDigits(pOut, date.GetMinute());
  pOut = Put(pOut, ':');
  return PutTwoDigits(pOut, date.GetSecond());
}

inline std::string DateText(const CDate& date) {
  if (!IsValidDate(date)) {
    return std::string();
  }
  Buffer<kDateSize> text;
  return text.Text(PutDate(text.Start(), date));
}

inline std::string DateDebugText(const CDate& date) {
  Buffer<256> text;
  char* pOut = Put(text.Start(), "DEBUG info for 'CDate'\n      m_nDay    = ");
  pOut = PutDecimal(pOut, date.GetDay());
  pOut = Put(pOut, "\n      m_nMonth  = ");
  pOut = PutDecimal(pOut, date.GetMonth());
  pOut = Put(pOut, "\n      m_nYear   = ");
  pOut = PutDecimal(pOut, date.GetYear());
  pOut = Put(pOut, "\n      m_nHour   = ");
  pOut = PutDecimal(pOut, date.GetHour());
  pOut = Put(pOut, "\n      m_nMinute = ");
  pOut = PutDecimal(pOut, date.GetMinute());
  pOut = Put(pOut, "\n      m_nSecond = ");
  pOut = PutDecimal(pOut, date.GetSecond());
  return text.Text(Put(pOut, '\n'));
}

inline bool IsInRoomRange(int nValue) noexcept {
  return static_cast<unsigned>(nValue) - 1U < 100U;
}

inline bool IsValidRoom(const CRoom& room) noexcept {
  return IsInRoomRange(room.GetNumberOfRoom()) && IsInRoomRange(room.GetArea());
}

// The most characters of a room's text, and of a room's line in a house.
constexpr std::size_t kRoomSize = 64;

// Writes a valid room's text.
inline char* PutRoom(char* pOut, const CRoom& room) noexcept {
  pOut = Put(pOut, "Room no. ");
  pOut = PutDecimal(pOut, room.GetNumberOfRoom());
  pOut = Put(pOut, " covers an area of ");
  pOut = PutDecimal(pOut, room.GetArea());
  return Put(pOut, " square feet.\n");
}

inline std::string RoomText(const CRoom& room) {
  if (!IsValidRoom(room)) {
    return std::string();
  }
  Buffer<kRoomSize> text;
  return text.Text(PutRoom(text.Start(), room));
}

inline std::string RoomDebugText(const CRoom& room) {
  Buffer<128> text;
  char* pOut =
      Put(text.Start(), "DEBUG info for 'CRoom'\n      m_nArea         = ");
  pOut = PutDecimal(pOut, room.GetArea());
  pOut = Put(pOut, "\n      m_nNumberOfRoom = ");
  pOut = PutDecimal(pOut, room.GetNumberOfRoom());
  return text.Text(Put(pOut, '\n'));
}

inline std::string CashOfficeText(const CCashOffice& office) {
  const int nCounter = office.GetNumberOfCounter();
  if (!IsValidRoom(office) || nCounter < 1 || nCounter > 100) {
    return std::string();
  }
  const std::string room = RoomText(office);
  Buffer<kRoomSize + 32> text;
  char* pOut = Put(text.Start(), room);
  pOut = Put(pOut, " Counter no. ");
  pOut = PutDecimal(pOut, nCounter);
  return text.Text(Put(pOut, ".\n"));
}

inline std::string CashOfficeDebugText(const CCashOffice& office) {
  const std::string room = RoomDebugText(office);
  Buffer<192> text;
  char* pOut = Put(text.Start(), room);
  pOut = Put(pOut, "DEBUG info for 'CCashOffice'\n      m_nNumberOfCounter = ");
  pOut = PutDecimal(pOut, office.GetNumberOfCounter());
  return text.Text(Put(pOut, '\n'));
}

// A room's text, asked for by a virtual call as the library asks a room.
class RoomTexts {
 public:
  RoomTexts() = default;
  RoomTexts(const RoomTexts&) = delete;
  RoomTexts& operator=(const RoomTexts&) = delete;
  virtual ~RoomTexts() = default;

  [[nodiscard]] virtual std::string Of(const CRoom& room) const {
    return RoomText(room);
  }
};

// Whether the date is valid and the rooms valid and distinct: one bit for
// each of the 10,000 valid rooms, on the stack.
inline bool IsValidHouse(const CHouse& house) noexcept {
  if (!IsValidDate(house.GetDateOfFoundation())) {
    return false;
  }
  std::array<std::uint64_t, (100 * 100 + 63) / 64> seen{};
  for (const CRoom& room : house.GetRooms()) {
    if (!IsValidRoom(room)) {
      return false;
    }
    const auto nPlace =
        static_cast<unsigned>(room.GetNumberOfRoom() - 1) * 100U +
        static_cast<unsigned>(room.GetArea() - 1);
    const std::uint64_t nBit = std::uint64_t{1} << (nPlace % 64U);
    if ((seen[nPlace / 64U] & nBit) != 0U) {
      return false;
    }
    seen[nPlace / 64U] |= nBit;
  }
  return true;
}

// How a house's text writes each room's line: by the room's own string
// (the design), or straight into the house's text (a floor below it).
enum class RoomLines { kOwnStrings, kDirect };

// A house's text: its header, then for each room indent, its text and a line
// end, in one string sized once.
template <RoomLines kLines>
std::string HouseTextOf(const CHouse& house, const RoomTexts& roomTexts,
                        std::string_view beforeDate,
                        std::string_view beforeCount,
                        std::string_view afterCount, std::string_view indent) {
  std::string text(beforeDate.size() + kDateSize + beforeCount.size() + 24 +
                       afterCount.size() +
                       house.GetCount() * (indent.size() + kRoomSize + 1),
                   '\0');
  char* pOut = Put(text.data(), beforeDate);
  if (IsValidDate(house.GetDateOfFoundation())) {
    pOut = PutDate(pOut, house.GetDateOfFoundation());
  }
  pOut = Put(pOut, beforeCount);
  pOut = PutDecimal(pOut, house.GetCount());
  pOut = Put(pOut, afterCount);
  for (const CRoom& room : house.GetRooms()) {
    pOut = Put(pOut, indent);
    if constexpr (kLines == RoomLines::kOwnStrings) {
      pOut = Put(pOut, roomTexts.Of(room));
    } else {
      pOut = PutRoom(pOut, room);
    }
    pOut = Put(pOut, '\n');
  }
  text.resize(static_cast<std::size_t>(pOut - text.data()));
  return text;
}

template <RoomLines kLines = RoomLines::kOwnStrings>
std::string HouseText(const CHouse& house, const RoomTexts& roomTexts) {
  if (!IsValidHouse(house)) {
    return std::string();
  }
  return HouseTextOf<kLines>(house, roomTexts, "The house was founded on ",
                             " and consists of ", " rooms: \n", "   ");
}

template <RoomLines kLines = RoomLines::kOwnStrings>
std::string HouseDebugText(const CHouse& house, const RoomTexts& roomTexts) {
  return HouseTextOf<kLines>(house, roomTexts,
                             "DEBUG info for 'CHouse'\n  m_dtDateOfFoundation=",
                             "\n   m_nCount=", "\n  m_vecSet=\n", "        ");
}

// The source of a plain error object when that is a plain error object too;
// otherwise null.
inline const CException* NextPlain(const CException& error) noexcept {
  const CBasicClass* pSource = error.GetSource();
  return pSource != nullptr && typeid(*pSource) == typeid(CException)
             ? static_cast<const CException*>(pSource)
             : nullptr;
}

// The text of a chain of plain error objects that ends in a room, or
// nothing when the chain runs in a circle. One walk finds a circle by
// Brent's method, reaching each link once, and adds up the lines' lengths
// as it goes; a second writes the lines into the text, sized once.
inline std::string ChainText(const CException& head,
                             const RoomTexts& roomTexts) {
  constexpr std::string_view kStart = "Exception ";
  constexpr std::string_view kEnd = " thrown.\n";
  std::size_t nSize = kStart.size() + head.GetError().size() + kEnd.size();
  const CException* pLast = &head;
  const CException* pMark = &head;
  std::size_t nPower = 1;
  std::size_t nSteps = 0;
  for (const CException* pNext = NextPlain(head); pNext != nullptr;
       pNext = NextPlain(*pNext)) {
    if (pNext == pMark) {
      return std::string();
    }
    if (++nSteps == nPower) {
      pMark = pNext;
      nPower *= 2;
      nSteps = 0;
    }
    nSize += kStart.size() + pNext->GetError().size() + kEnd.size();
    pLast = pNext;
  }
  const auto* pRoom = dynamic_cast<const CRoom*>(pLast->GetSource());
  if (pRoom == nullptr) {
    return std::string();
  }
  const std::string room = roomTexts.Of(*pRoom);
  std::string text(nSize + room.size(), '\0');
  char* pOut = text.data();
  for (const CException* pLink = &head; pLink != nullptr;
       pLink = NextPlain(*pLink)) {
    pOut = Put(pOut, kStart);
    pOut = Put(pOut, pLink->GetError());
    pOut = Put(pOut, kEnd);
  }
  Put(pOut, room);
  return text;
}

}  // namespace reference

#endif  // ESTATE_BENCH_TEXT_REFERENCE_H_
