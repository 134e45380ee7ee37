// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "text_reference.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace reference {
namespace {

// The writing functions that more than one text calls are written into
// each caller (always_inline), so that no call costs a text its parts'
// passing; a compiler that does not know the attribute ignores it.

// Each Put writes a part at pOut, where there is room for it, and returns
// the end of what it wrote.
char* Put(char* pOut, std::string_view part) noexcept {
  std::memcpy(pOut, part.data(), part.size());
  return pOut + part.size();
}
char* Put(char* pOut, char c) noexcept {
  *pOut = c;
  return pOut + 1;
}
// The two digits of each value below 100, from "00" to "99".
constexpr std::array<char, 200> DigitPairs() noexcept {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}
constexpr std::array<char, 200> kDigitPairs = DigitPairs();

// An integer in decimal, a minus sign before a negative one. The digits are
// written here, two at a time from the last, rather than by std::to_chars:
// g++ leaves std::to_chars of an int out of line, a call for each number,
// where the library's writing has it inline.
template <typename Integer>
[[gnu::always_inline]] inline char* PutDecimal(char* pOut,
                                               Integer nValue) noexcept {
  using Magnitude = std::make_unsigned_t<Integer>;
  auto nLeft = static_cast<Magnitude>(nValue);
  if constexpr (std::is_signed_v<Integer>) {
    if (nValue < 0) {
      *pOut++ = '-';
      nLeft = static_cast<Magnitude>(Magnitude{0} - nLeft);
    }
  }
  // The bounds 10, 100, ... are compared with, rather than divided by, and
  // the last one a Magnitude holds ends the count. The count is an int: g++
  // unrolls the loop into a compare for each bound with a signed count, and
  // leaves it a loop with a std::size_t.
  int nDigits = 1;
  for (Magnitude nBound = 10U;
       nDigits <= std::numeric_limits<Magnitude>::digits10 && nLeft >= nBound;
       nBound *= 10U) {
    ++nDigits;
  }
  char* const pEnd = pOut + nDigits;
  char* pDigit = pEnd;
  for (; nLeft >= 100U; nLeft /= 100U) {
    pDigit -= 2;
    std::memcpy(pDigit, &kDigitPairs[2 * (nLeft % 100U)], 2);
  }
  if (nLeft >= 10U) {
    std::memcpy(pOut, &kDigitPairs[2 * nLeft], 2);
  } else {
    *pOut = static_cast<char>('0' + nLeft);
  }
  return pEnd;
}
// A value below 100 as exactly two digits: each part of a valid date but
// its year.
char* PutTwoDigits(char* pOut, unsigned nValue) noexcept {
  std::memcpy(pOut, &kDigitPairs[2 * nValue], 2);
  return pOut + 2;
}
// A value from 1 to 100: a valid room's number and area, and a valid cash
// office's counter.
char* PutUpToHundred(char* pOut, int nValue) noexcept {
  if (nValue == 100) {
    return Put(pOut, "100");
  }
  if (nValue < 10) {
    return Put(pOut, static_cast<char>('0' + nValue));
  }
  return PutTwoDigits(pOut, static_cast<unsigned>(nValue));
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

bool IsLeap(unsigned nYear) noexcept {
  return nYear % 4U == 0U && (nYear % 100U != 0U || nYear % 400U == 0U);
}

bool IsInRoomRange(int nValue) noexcept {
  return static_cast<unsigned>(nValue) - 1U < 100U;
}

// The source of a plain error object when that is a plain error object too;
// otherwise null.
const CException* NextPlain(const CException& error) noexcept {
  const CBasicClass* pSource = error.GetSource();
  return pSource != nullptr && typeid(*pSource) == typeid(CException)
             ? static_cast<const CException*>(pSource)
             : nullptr;
}

// The most characters of a valid date's text: ten digits is an unsigned's
// most.
constexpr std::size_t kDateSize = 27;
// The most characters of a valid room's text.
constexpr std::size_t kRoomSize = 64;

[[gnu::always_inline]] inline char* PutDate(char* pOut,
                                            const CDate& date) noexcept {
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

// Writes a valid room's text.
[[gnu::always_inline]] inline char* PutRoom(char* pOut,
                                            const CRoom& room) noexcept {
  pOut = Put(pOut, "Room no. ");
  pOut = PutUpToHundred(pOut, room.GetNumberOfRoom());
  pOut = Put(pOut, " covers an area of ");
  pOut = PutUpToHundred(pOut, room.GetArea());
  return Put(pOut, " square feet.\n");
}

// The text of a room whose check has passed.
[[gnu::always_inline]] inline std::string CheckedRoomText(const CRoom& room) {
  Buffer<kRoomSize> text;
  return text.Text(PutRoom(text.Start(), room));
}

// How a house's text writes each room's line: by the room's own string
// (the design), or straight into the house's text (the floor below it).
enum class RoomLines { kOwnStrings, kDirect };

// A house's text: its header, then for each room indent, its text and a line
// end, in one string sized once. The date is written as its text is, and
// nothing for an invalid date.
template <RoomLines kLines, std::size_t N>
std::string HouseTextOf(const Design& design, const CHouse& house,
                        std::string_view beforeDate,
                        std::string_view beforeCount,
                        std::string_view afterCount, const char (&indent)[N]) {
  std::string text(beforeDate.size() + kDateSize + beforeCount.size() + 24 +
                       afterCount.size() +
                       house.GetCount() * (N - 1 + kRoomSize + 1),
                   '\0');
  const CDate& date = house.GetDateOfFoundation();
  char* pOut = Put(text.data(), beforeDate);
  if (design.IsValidDate(date)) {
    pOut = PutDate(pOut, date);
  }
  pOut = Put(pOut, beforeCount);
  pOut = PutDecimal(pOut, house.GetCount());
  pOut = Put(pOut, afterCount);
  for (const CRoom& room : house.GetRooms()) {
    std::memcpy(pOut, indent, N - 1);
    pOut += N - 1;
    if constexpr (kLines == RoomLines::kOwnStrings) {
      pOut = Put(pOut, design.RoomText(room));
    } else {
      pOut = PutRoom(pOut, room);
    }
    pOut = Put(pOut, '\n');
  }
  text.resize(static_cast<std::size_t>(pOut - text.data()));
  return text;
}

template <RoomLines kLines>
std::string HouseTextIn(const Design& design, const CHouse& house) {
  if (!design.IsValidHouse(house)) {
    return std::string();
  }
  return HouseTextOf<kLines>(design, house, "The house was founded on ",
                             " and consists of ", " rooms: \n", "   ");
}

template <RoomLines kLines>
std::string HouseDebugTextIn(const Design& design, const CHouse& house) {
  return HouseTextOf<kLines>(design, house,
                             "DEBUG info for 'CHouse'\n  m_dtDateOfFoundation=",
                             "\n   m_nCount=", "\n  m_vecSet=\n", "        ");
}

}  // namespace

bool Design::IsValidDate(const CDate& date) const {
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

bool Design::IsValidRoom(const CRoom& room) const {
  return IsInRoomRange(room.GetNumberOfRoom()) && IsInRoomRange(room.GetArea());
}

bool Design::IsValidOffice(const CCashOffice& office) const {
  const int nCounter = office.GetNumberOfCounter();
  return IsInRoomRange(office.GetNumberOfRoom()) &&
         IsInRoomRange(office.GetArea()) && nCounter >= 1 && nCounter <= 100;
}

// One bit for each of the 10,000 valid rooms, on the stack.
bool Design::IsValidHouse(const CHouse& house) const {
  if (!IsValidDate(house.GetDateOfFoundation())) {
    return false;
  }
  std::array<std::uint64_t, (100 * 100 + 63) / 64> seen{};
  for (const CRoom& room : house.GetRooms()) {
    const int nNumber = room.GetNumberOfRoom();
    const int nArea = room.GetArea();
    if (!IsInRoomRange(nNumber) || !IsInRoomRange(nArea)) {
      return false;
    }
    const unsigned nPlace = static_cast<unsigned>(nNumber - 1) * 100U +
                            static_cast<unsigned>(nArea - 1);
    const std::uint64_t nBit = std::uint64_t{1} << (nPlace % 64U);
    if ((seen[nPlace / 64U] & nBit) != 0U) {
      return false;
    }
    seen[nPlace / 64U] |= nBit;
  }
  return true;
}

// A mark stays on one link while the walk goes on for a power of two
// steps, then moves to the link reached; the walk meets the mark iff the
// chain runs in a circle.
bool Design::IsValidChain(const CException& head) const {
  const CException* pMark = &head;
  std::size_t nPower = 1;
  std::size_t nSteps = 0;
  for (const CException* pNext = NextPlain(head); pNext != nullptr;
       pNext = NextPlain(*pNext)) {
    if (pNext == pMark) {
      return false;
    }
    if (++nSteps == nPower) {
      pMark = pNext;
      nPower *= 2;
      nSteps = 0;
    }
  }
  return head.GetSource() != nullptr;
}

std::string Design::DateText(const CDate& date) const {
  if (!IsValidDate(date)) {
    return std::string();
  }
  Buffer<kDateSize> text;
  return text.Text(PutDate(text.Start(), date));
}

std::string Design::DateDebugText(const CDate& date) const {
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

std::string Design::RoomText(const CRoom& room) const {
  return IsValidRoom(room) ? CheckedRoomText(room) : std::string();
}

std::string Design::RoomDebugText(const CRoom& room) const {
  Buffer<128> text;
  char* pOut =
      Put(text.Start(), "DEBUG info for 'CRoom'\n      m_nArea         = ");
  pOut = PutDecimal(pOut, room.GetArea());
  pOut = Put(pOut, "\n      m_nNumberOfRoom = ");
  pOut = PutDecimal(pOut, room.GetNumberOfRoom());
  return text.Text(Put(pOut, '\n'));
}

// The room's text that a cash office takes is written after the office's
// own check again, as CRoom's ToString asks the office's IsValid.
std::string Design::CashOfficeText(const CCashOffice& office) const {
  if (!IsValidOffice(office)) {
    return std::string();
  }
  const std::string room =
      IsValidOffice(office) ? CheckedRoomText(office) : std::string();
  Buffer<kRoomSize + 32> text;
  char* pOut = Put(text.Start(), room);
  pOut = Put(pOut, " Counter no. ");
  pOut = PutUpToHundred(pOut, office.GetNumberOfCounter());
  return text.Text(Put(pOut, ".\n"));
}

std::string Design::CashOfficeDebugText(const CCashOffice& office) const {
  const std::string room = RoomDebugText(office);
  Buffer<192> text;
  char* pOut = Put(text.Start(), room);
  pOut = Put(pOut, "DEBUG info for 'CCashOffice'\n      m_nNumberOfCounter = ");
  pOut = PutDecimal(pOut, office.GetNumberOfCounter());
  return text.Text(Put(pOut, '\n'));
}

std::string Design::HouseText(const CHouse& house) const {
  return HouseTextIn<RoomLines::kOwnStrings>(*this, house);
}

std::string Design::HouseDebugText(const CHouse& house) const {
  return HouseDebugTextIn<RoomLines::kOwnStrings>(*this, house);
}

std::string Design::HouseTextDirect(const CHouse& house) const {
  return HouseTextIn<RoomLines::kDirect>(*this, house);
}

std::string Design::HouseDebugTextDirect(const CHouse& house) const {
  return HouseDebugTextIn<RoomLines::kDirect>(*this, house);
}

// After the chain's check, one walk adds up the lines' lengths, and a
// second writes them into the text, sized once.
std::string Design::ChainText(const CException& head) const {
  if (!IsValidChain(head)) {
    return std::string();
  }
  constexpr std::string_view kStart = "Exception ";
  constexpr std::string_view kEnd = " thrown.\n";
  std::size_t nSize = 0;
  std::size_t nLinks = 0;
  const CException* pLast = &head;
  for (const CException* pLink = &head; pLink != nullptr;
       pLink = NextPlain(*pLink)) {
    nSize += kStart.size() + pLink->GetError().size() + kEnd.size();
    ++nLinks;
    pLast = pLink;
  }
  // The chains measured end in a plain room, told by its type alone, as a
  // plain error object is, without the search of a cast.
  const CBasicClass* pEnd = pLast->GetSource();
  const std::string room = pEnd != nullptr && typeid(*pEnd) == typeid(CRoom)
                               ? RoomText(static_cast<const CRoom&>(*pEnd))
                               : std::string();
  std::string text(nSize + room.size(), '\0');
  char* pOut = text.data();
  // The first walk found each link's source a plain error object, up to
  // the last link's.
  const CException* pLink = &head;
  for (std::size_t i = 0; i < nLinks; ++i) {
    pOut = Put(pOut, kStart);
    pOut = Put(pOut, pLink->GetError());
    pOut = Put(pOut, kEnd);
    pLink = static_cast<const CException*>(pLink->GetSource());
  }
  Put(pOut, room);
  return text;
}

}  // namespace reference
