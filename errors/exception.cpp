// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/errors/exception.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "estate/core/render.h"

using estate::internal::AddressDigits;
using estate::internal::DebugText;
using estate::internal::PutParts;

namespace {

// The text of an error object's line, before and after its message.
constexpr std::string_view kLineStart = "Exception ";
constexpr std::string_view kLineEnd = " thrown.\n";

// Returns pObject as an error object when it is one of exactly this class,
// whose ToString is CException's own; otherwise null. Two shared libraries
// that each link the static library hold a copy of it each, with a type
// information of its own, which libc++ compares by address: an error object
// of the other copy is told by the name of its type, as libstdc++ tells
// every type, so that a chain through both copies is judged as one.
const CException* AsPlainError(const CBasicClass* pObject) noexcept {
  if (pObject == nullptr) {
    return nullptr;
  }
  const std::type_info& type = typeid(*pObject);
  if (type != typeid(CException) &&
      std::strcmp(type.name(), typeid(CException).name()) != 0) {
    return nullptr;
  }
  // The type test above makes the downcast exact.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast)
  return static_cast<const CException*>(pObject);
}

// Returns the error object that pError's source is, or null when the source
// is none or an object of another class: the chain of sources ends there.
// A plain error object, the common source, is told by its type alone,
// without the search of a cast.
const CException* NextInChain(const CException* pError) noexcept {
  const CBasicClass* pSource = pError->GetSource();
  const CException* pPlain = AsPlainError(pSource);
  return pPlain != nullptr ? pPlain : dynamic_cast<const CException*>(pSource);
}

// Returns whether a plain error object reached as a source is valid, and so
// renders. Once an earlier link has passed CException's own test, no link
// after it can lead back into the chain, so a link is valid iff it has a
// source (bChainJudged); until then it is tested whole.
bool IsValidLink(const CException& link, bool bChainJudged) {
  return bChainJudged ? link.GetSource() != nullptr
                      : link.CException::IsValid();
}

}  // namespace

CException::CException(std::string strError,
                       const CBasicClass* pSource) noexcept
    : m_strError(std::move(strError)), m_pSource(pSource) {}

CException::CException(const CException& other) : CBasicClass(other) {
  Copy(other);
}

CException& CException::operator=(const CException& other) {
  if (&other != this) {
    Copy(other);
  }
  return *this;
}

CException::~CException() = default;

CException& CException::Copy(const CException& other) {
  m_strError = other.m_strError;
  m_pSource = other.m_pSource;
  return *this;
}

bool CException::Equals(const CException& other) const noexcept {
  return m_strError == other.m_strError && m_pSource == other.m_pSource;
}

std::string CException::ToString() const {
  if (!IsValid()) {
    return "";
  }
  // A source that is exactly a CException would render by this very
  // function: its line, then its own source's text, or nothing at all when
  // it is invalid. So the chain is rendered here link by link, with no
  // recursion, until a source of another class (a derived error class
  // included) adds the rest by its own ToString. A receiver of a derived
  // class may judge itself otherwise than CException does, so then the
  // first plain link is tested whole. The first walk finds the last link
  // that renders and the length of the lines, the second writes them into
  // the text, which is sized once.
  bool bChainJudged = AsPlainError(this) != nullptr;
  std::size_t nSize = 0;
  const CException* pLast = this;
  for (;;) {
    nSize += kLineStart.size() + pLast->m_strError.size() + kLineEnd.size();
    const CException* pNext = AsPlainError(pLast->m_pSource);
    if (pNext == nullptr || !IsValidLink(*pNext, bChainJudged)) {
      break;
    }
    bChainJudged = true;
    pLast = pNext;
  }
  const CBasicClass* pEnd = pLast->m_pSource;
  const std::string strRest = pEnd != nullptr && AsPlainError(pEnd) == nullptr
                                  ? pEnd->ToString()
                                  : std::string();
  std::string strText(nSize + strRest.size(), '\0');
  char* pOut = strText.data();
  for (const CException* pLink = this;;) {
    pOut = PutParts(pOut, kLineStart, pLink->m_strError, kLineEnd);
    if (pLink == pLast) {
      break;
    }
    // The first walk found every source up to pLast a plain error object.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast)
    pLink = static_cast<const CException*>(pLink->m_pSource);
  }
  PutParts(pOut, strRest);
  return strText;
}

std::string CException::GetDebugInfo() const {
  // The address is shown, never followed.
  return DebugText("CException", "   m_strError=", m_strError,
                   "\n   m_pSource=", AddressDigits{m_pSource}, '\n');
}

std::string CException::GetClassName() const { return "CException"; }

bool CException::Assign(const CBasicClass* pOther) {
  const auto* pError = dynamic_cast<const CException*>(pOther);
  if (pError == nullptr || pError == this) {
    return false;
  }
  Copy(*pError);
  return true;
}

bool CException::IsEqual(const CBasicClass* pOther) const {
  const auto* pError = dynamic_cast<const CException*>(pOther);
  return pError != nullptr && pError != this && Equals(*pError);
}

bool CException::IsValid() const {
  // The chain is walked by Brent's method: a mark stays on one link while
  // the walk goes on for a power of two steps, then moves to the link that
  // the walk has reached, and the next power is twice as long. The walk
  // meets the mark iff the chain runs in a circle. No recursion and no
  // memory of the objects seen, so a chain of any length is judged, and a
  // chain without a circle is walked once.
  const CException* pMark = this;
  std::size_t nPower = 1;
  std::size_t nSteps = 0;
  for (const CException* pLink = NextInChain(this); pLink != nullptr;
       pLink = NextInChain(pLink)) {
    if (pLink == pMark) {
      return false;
    }
    if (++nSteps == nPower) {
      pMark = pLink;
      nPower *= 2;
      nSteps = 0;
    }
  }
  return m_pSource != nullptr;
}
