// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_BENCH_TEXT_REFERENCE_H_
#define ESTATE_BENCH_TEXT_REFERENCE_H_

// The yardstick of the texts: the bytes of a date's, a house's and a chain's
// texts written as directly as the standard library allows, numbers by
// std::to_chars into a string that grows as strings grow. Like the library,
// it asks each room for its text by one virtual call, and appends that
// room's own string. It renders valid objects only: it judges nothing.
#include <charconv>
#include <cstddef>
#include <string>
#include <typeinfo>

#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"
#include "estate/errors/exception.h"

namespace reference {

template <typename Integer>
void AppendDecimal(std::string& text, Integer nValue) {
  char digits[24];
  const char* pEnd = std::to_chars(digits, digits + sizeof digits, nValue).ptr;
  text.append(digits, static_cast<std::size_t>(pEnd - digits));
}

inline void AppendTwoDigits(std::string& text, unsigned nValue) {
  if (nValue < 10U) {
    text.push_back('0');
  }
  AppendDecimal(text, nValue);
}

inline std::string DateText(const CDate& date) {
  std::string text;
  text.reserve(32);
  AppendTwoDigits(text, date.GetDay());
  text.push_back('.');
  AppendTwoDigits(text, date.GetMonth());
  text.push_back('.');
  AppendDecimal(text, date.GetYear());
  text.append(" - ");
  AppendTwoDigits(text, date.GetHour());
  text.push_back(':');
  AppendTwoDigits(text, date.GetMinute());
  text.push_back(':');
  AppendTwoDigits(text, date.GetSecond());
  return text;
}

inline std::string DateDebugText(const CDate& date) {
  std::string text;
  text.reserve(160);
  text.append("DEBUG info for 'CDate'\n      m_nDay    = ");
  AppendDecimal(text, date.GetDay());
  text.append("\n      m_nMonth  = ");
  AppendDecimal(text, date.GetMonth());
  text.append("\n      m_nYear   = ");
  AppendDecimal(text, date.GetYear());
  text.append("\n      m_nHour   = ");
  AppendDecimal(text, date.GetHour());
  text.append("\n      m_nMinute = ");
  AppendDecimal(text, date.GetMinute());
  text.append("\n      m_nSecond = ");
  AppendDecimal(text, date.GetSecond());
  text.push_back('\n');
  return text;
}

// A room's text, asked for by a virtual call as the library asks a room.
class RoomText {
 public:
  RoomText() = default;
  RoomText(const RoomText&) = delete;
  RoomText& operator=(const RoomText&) = delete;
  virtual ~RoomText() = default;

  [[nodiscard]] virtual std::string Of(const CRoom& room) const {
    std::string text;
    text.reserve(64);
    text.append("Room no. ");
    AppendDecimal(text, room.GetNumberOfRoom());
    text.append(" covers an area of ");
    AppendDecimal(text, room.GetArea());
    text.append(" square feet.\n");
    return text;
  }
};

inline void AppendRooms(std::string& text, const CHouse& house,
                        const RoomText& roomText, const char* indent) {
  for (const CRoom& room : house.GetRooms()) {
    text.append(indent).append(roomText.Of(room)).push_back('\n');
  }
}

inline std::string HouseText(const CHouse& house, const RoomText& roomText) {
  std::string text = "The house was founded on ";
  text.append(DateText(house.GetDateOfFoundation()))
      .append(" and consists of ");
  AppendDecimal(text, house.GetCount());
  text.append(" rooms: \n");
  AppendRooms(text, house, roomText, "   ");
  return text;
}

inline std::string HouseDebugText(const CHouse& house,
                                  const RoomText& roomText) {
  std::string text = "DEBUG info for 'CHouse'\n  m_dtDateOfFoundation=";
  text.append(DateText(house.GetDateOfFoundation())).append("\n   m_nCount=");
  AppendDecimal(text, house.GetCount());
  text.append("\n  m_vecSet=\n");
  AppendRooms(text, house, roomText, "        ");
  return text;
}

// The text of a chain of error objects of exactly CException's class that
// ends in a room.
inline std::string ChainText(const CException& head, const RoomText& roomText) {
  std::string text;
  const CBasicClass* pLink = &head;
  while (pLink != nullptr && typeid(*pLink) == typeid(CException)) {
    const auto& error = static_cast<const CException&>(*pLink);
    text.append("Exception ").append(error.GetError()).append(" thrown.\n");
    pLink = error.GetSource();
  }
  if (const auto* pRoom = dynamic_cast<const CRoom*>(pLink)) {
    text.append(roomText.Of(*pRoom));
  }
  return text;
}

}  // namespace reference

#endif  // ESTATE_BENCH_TEXT_REFERENCE_H_
