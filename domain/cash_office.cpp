// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/domain/cash_office.h"

#include <cstdint>

#include "estate/core/hash_builder.h"
#include "estate/core/render.h"
#include "estate/domain/room_set.h"

using estate::internal::DebugTextAfter;
using estate::internal::HashBuilder;
using estate::internal::IsValidRoomValues;
using estate::internal::Text;

// Extends a room with a counter number, stored unchecked, so an object can hold values that
// IsValid rejects. Text, dump, copying and comparison each call the CRoom version first and then
// deal with the counter. Assign and IsEqual take a base pointer, narrow it with dynamic_cast and
// hand over to the typed Copy and Equals.
CCashOffice::CCashOffice(int nNumberOfRoom, int nArea,
                         int nNumberOfCounter) noexcept
    : CRoom(nNumberOfRoom, nArea), m_nNumberOfCounter(nNumberOfCounter) {}

std::string CCashOffice::ToString() const {
  if (!IsValid()) {
    // An invalid office gives an empty text, whereas GetDebugInfo prints the counter without any
    // check.
    return "";
  }
  return Text(CRoom::ToString(), " Counter no. ", m_nNumberOfCounter, ".\n");
}

std::string CCashOffice::GetDebugInfo() const {
  return DebugTextAfter(CRoom::GetDebugInfo(), "CCashOffice",
                        "      m_nNumberOfCounter = ", m_nNumberOfCounter,
                        '\n');
}

std::string CCashOffice::GetClassName() const { return "CCashOffice"; }

bool CCashOffice::Assign(const CBasicClass* pOther) {
  const auto* pOffice = dynamic_cast<const CCashOffice*>(pOther);
  if (pOffice == nullptr || pOffice == this) {
    // A null pOther ends here too, because dynamic_cast of null gives null.
    return false;
  }
  Copy(*pOffice);
  return true;
}

bool CCashOffice::IsEqual(const CBasicClass* pOther) const {
  const auto* pOffice = dynamic_cast<const CCashOffice*>(pOther);
  return pOffice != nullptr && pOffice != this && Equals(*pOffice);
}

bool CCashOffice::IsValid() const {
  return IsValidRoomValues(GetNumberOfRoom(), GetArea()) &&
         m_nNumberOfCounter >= 1 && m_nNumberOfCounter <= 100;
}

CCashOffice& CCashOffice::Copy(const CCashOffice& other) {
  CRoom::Copy(other);
  m_nNumberOfCounter = other.m_nNumberOfCounter;
  return *this;
}

bool CCashOffice::Equals(const CCashOffice& other) const {
  return CRoom::Equals(other) && m_nNumberOfCounter == other.m_nNumberOfCounter;
}

std::size_t std::hash<CCashOffice>::operator()(
    const CCashOffice& office) const noexcept {
  // The casts wrap negative values modulo 2^32, so -1 is added as 4294967295; equal ints still
  // give equal inputs.
  return HashBuilder()
      .Add(static_cast<std::uint32_t>(office.GetNumberOfRoom()))
      .Add(static_cast<std::uint32_t>(office.GetArea()))
      .Add(static_cast<std::uint32_t>(office.GetNumberOfCounter()))
      .Get();
}
