// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/domain/room.h"

#include <cstdint>

#include "estate/core/hash_builder.h"
#include "estate/core/render.h"
#include "estate/domain/room_set.h"
#include "estate/domain/room_text.h"

using estate::internal::DebugText;
using estate::internal::HashBuilder;
using estate::internal::IsValidRoomValues;
using estate::internal::MostTextSize;
using estate::internal::Text;

namespace {

// Returns render(parts...) for the parts of the text of a valid room
// numbered nNumber with the area nArea: the text and the most characters
// it takes come from this one list.
template <typename Render>
auto WithTextParts(const Render& render, int nNumber, int nArea) {
  return render("Room no. ", nNumber, " covers an area of ", nArea,
                " square feet.\n");
}

}  // namespace

std::size_t estate::internal::MostRoomTextSize() noexcept {
  // The result is one bound for every valid room, so it must not depend on the two zeros, which
  // only fill the number and area places in the list of parts.
  return WithTextParts(
      [](const auto&... parts) { return MostTextSize(parts...); }, 0, 0);
}

CRoom::CRoom(int nNumberOfRoom, int nArea) noexcept
    : m_nNumberOfRoom(nNumberOfRoom), m_nArea(nArea) {}

CRoom& CRoom::Copy(const CRoom& other) noexcept {
  m_nArea = other.m_nArea;
  m_nNumberOfRoom = other.m_nNumberOfRoom;
  return *this;
}

bool CRoom::Equals(const CRoom& other) const noexcept {
  return m_nArea == other.m_nArea && m_nNumberOfRoom == other.m_nNumberOfRoom;
}

std::string CRoom::ToString() const {
  // IsValid is virtual, so a derived class that keeps this ToString is judged by its own rule. A
  // plain room numbered 101 gives the empty string.
  if (!IsValid()) {
    return "";
  }
  return WithTextParts([](const auto&... parts) { return Text(parts...); },
                       m_nNumberOfRoom, m_nArea);
}

std::string CRoom::GetDebugInfo() const {
  return DebugText("CRoom", "      m_nArea         = ", m_nArea, '\n',
                   "      m_nNumberOfRoom = ", m_nNumberOfRoom, '\n');
}

std::string CRoom::GetClassName() const { return "CRoom"; }

bool CRoom::Assign(const CBasicClass* pOther) {
  // The cast gives null both for a null pOther and for an object that is no room. A derived room
  // passes, and only its number and area are taken.
  const auto* pRoom = dynamic_cast<const CRoom*>(pOther);
  if (pRoom == nullptr || pRoom == this) {
    return false;
  }
  Copy(*pRoom);
  return true;
}

bool CRoom::IsEqual(const CBasicClass* pOther) const {
  const auto* pRoom = dynamic_cast<const CRoom*>(pOther);
  return pRoom != nullptr && pRoom != this && Equals(*pRoom);
}

bool CRoom::IsValid() const {
  // Zero fails as its offset from 1 wraps to the largest unsigned value; 100 has offset 99 and
  // passes, 101 has offset 100 and fails.
  return IsValidRoomValues(m_nNumberOfRoom, m_nArea);
}

std::size_t std::hash<CRoom>::operator()(const CRoom& room) const noexcept {
  // Hashes just the two fields that Equals compares. A field added here but not there could give
  // equal rooms different hashes and break lookups in unordered containers.
  return HashBuilder()
      .Add(static_cast<std::uint32_t>(room.GetNumberOfRoom()))
      .Add(static_cast<std::uint32_t>(room.GetArea()))
      .Get();
}
