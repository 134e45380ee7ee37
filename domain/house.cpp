// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// A house: its insertion rules, its checks over the rooms, its texts, and
// the position-by-position assignment from another house.
#include "estate/domain/house.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "estate/core/render.h"
#include "estate/domain/date_text.h"
#include "estate/domain/house_limit.h"
#include "estate/domain/room_set.h"
#include "estate/domain/room_text.h"
#include "estate/errors/exception.h"

using estate::internal::AreValidAndDistinct;
using estate::internal::ContainsAll;
using estate::internal::Holds;
using estate::internal::kHouseRoomLimit;
using estate::internal::MostRoomTextSize;
using estate::internal::MostSize;
using estate::internal::MostTextSize;
using estate::internal::NarrowTo;
using estate::internal::Put;
using estate::internal::PutParts;
using estate::internal::TextSpace;
using estate::internal::WithDateTextParts;
using estate::internal::WithDebugHeading;

namespace {

// Returns the text of a house whose header is the parts given, followed by
// a line for each room: indent, the room's own text and an empty line. The
// text is written into one string sized once for the most it can take; the
// rooms are plain CRoom objects, so each room's text fits in its line.
template <std::size_t N, typename... Parts>
std::string WithRoomLines(const std::list<CRoom>& rooms,
                          const char (&indent)[N], const Parts&... header) {
  const std::size_t nMostLine = MostSize(indent) + MostRoomTextSize() + 1;
  std::string strText =
      TextSpace(MostTextSize(header...) + rooms.size() * nMostLine);
  char* pEnd = PutParts(strText.data(), header...);
  for (const CRoom& room : rooms) {
    pEnd = Put(pEnd, indent);
    pEnd = Put(pEnd, room.ToString());
    pEnd = Put(pEnd, '\n');
  }
  NarrowTo(strText, pEnd);
  return strText;
}

}  // namespace

CHouse::CHouse() = default;

// A date is a handful of integers: a reference costs no more than a move.
// NOLINTNEXTLINE(modernize-pass-by-value)
CHouse::CHouse(const CDate& date) : m_dtDateOfFoundation(date) {}

CHouse& CHouse::operator=(const CHouse& other) {
  Copy(other);
  return *this;
}

CHouse::~CHouse() = default;

bool estate::internal::InsertRoom(std::list<CRoom>& rooms, const CRoom& room,
                                  std::size_t limit, const CHouse& house) {
  if (!room.IsValid()) {
    return false;
  }
  // The house's rule tests "more than the limit", so a house that holds
  // exactly limit rooms still takes one more.
  if (rooms.size() > limit) {
    throw CException("CHouse::Insert: out of memory", &house);
  }
  if (Holds(rooms, room)) {
    return false;
  }
  // Only the room part is stored.
  rooms.emplace_back(room);  // NOLINT(cppcoreguidelines-slicing)
  return true;
}

bool CHouse::Insert(const CRoom& room) {
  return estate::internal::InsertRoom(m_vecSet, room, kHouseRoomLimit, *this);
}

bool CHouse::Find(const CRoom& room) const noexcept {
  return Holds(m_vecSet, room);
}

CHouse& CHouse::Copy(const CHouse& other) {
  if (&other == this) {
    return *this;
  }
  // Allocate the rooms to append before anything changes.
  const std::size_t nCommon = std::min(m_vecSet.size(), other.m_vecSet.size());
  // With 2 rooms here and 5 there, nCommon is 2 and the last three are copied into extra; with 5
  // here and 2 there, firstExtra is the end and extra stays empty.
  const auto firstExtra =
      std::next(other.m_vecSet.begin(), static_cast<std::ptrdiff_t>(nCommon));
  std::list<CRoom> extra(firstExtra, other.m_vecSet.end());

  m_dtDateOfFoundation.Copy(other.m_dtDateOfFoundation);
  auto mine = m_vecSet.begin();
  for (auto theirs = other.m_vecSet.begin(); theirs != firstExtra;
       ++theirs, ++mine) {
    mine->Copy(*theirs);
  }
  // mine now stands just past the overwritten rooms: the surplus of a longer house goes, and for a
  // shorter one this erases nothing.
  m_vecSet.erase(mine, m_vecSet.end());
  // Splicing relinks the nodes of extra without allocating, so building extra was the last step
  // that could fail for lack of memory.
  m_vecSet.splice(m_vecSet.end(), extra);
  return *this;
}

bool CHouse::Equals(const CHouse& other) const noexcept {
  return m_dtDateOfFoundation.Equals(other.m_dtDateOfFoundation) &&
         ContainsAll(m_vecSet, other.m_vecSet);
}

std::string CHouse::ToString() const {
  if (!IsValid()) {
    return "";
  }
  return WithDateTextParts(m_dtDateOfFoundation, [&](const auto&... date) {
    return WithRoomLines(m_vecSet, "   ", "The house was founded on ", date...,
                         " and consists of ", m_vecSet.size(), " rooms: \n");
  });
}

std::string CHouse::GetDebugInfo() const {
  return WithDateTextParts(m_dtDateOfFoundation, [this](const auto&... date) {
    return WithDebugHeading(
        "CHouse",
        [this](const auto&... header) {
          return WithRoomLines(m_vecSet, "        ", header...);
        },
        "  m_dtDateOfFoundation=", date..., "\n   m_nCount=", m_vecSet.size(),
        "\n  m_vecSet=\n");
  });
}

std::string CHouse::GetClassName() const { return "CHouse"; }

bool CHouse::Assign(const CBasicClass* pOther) {
  const auto* pHouse = dynamic_cast<const CHouse*>(pOther);
  // The cast yields null for a null pointer as well as for an object that is no house; assigning a
  // house to itself also reports false.
  if (pHouse == nullptr || pHouse == this) {
    return false;
  }
  Copy(*pHouse);
  return true;
}

bool CHouse::IsEqual(const CBasicClass* pOther) const {
  const auto* pHouse = dynamic_cast<const CHouse*>(pOther);
  // A house compared with itself gives false here, although Equals would give true.
  return pHouse != nullptr && pHouse != this && Equals(*pHouse);
}

bool CHouse::IsValid() const {
  return m_dtDateOfFoundation.IsValid() && AreValidAndDistinct(m_vecSet);
}
