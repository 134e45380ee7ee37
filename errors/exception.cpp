// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/errors/exception.h"

#include <cstdint>
#include <iomanip>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "estate/core/render.h"

using estate::internal::DebugHeader;
using estate::internal::OpenTextStream;
using estate::internal::TakeText;

namespace {

// Returns the error object that pError's source is, or null when the source
// is none or an object of another class: the chain of sources ends there.
const CException* NextInChain(const CException* pError) noexcept {
  return dynamic_cast<const CException*>(pError->GetSource());
}

// The text of an error object's line, before and after its message.
constexpr std::string_view kLineStart = "Exception ";
constexpr std::string_view kLineEnd = " thrown.\n";

// Returns pObject as an error object when it is one of exactly this class,
// whose ToString is CException's own; otherwise null.
const CException* AsPlainError(const CBasicClass* pObject) noexcept {
  if (pObject == nullptr || typeid(*pObject) != typeid(CException)) {
    return nullptr;
  }
  // The type test above makes the downcast exact.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast)
  return static_cast<const CException*>(pObject);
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
  // it is invalid. So the chain is rendered here link by link, in one walk
  // with no recursion, each line appended to the text as the walk reaches
  // it, until a source of another class (a derived error class included)
  // appends the rest itself, by its own ToString. Once one link of the
  // chain has passed CException's own test, no link after it can lead back
  // into the chain, and a later link is valid iff it has a source. A
  // receiver of a derived class may judge itself otherwise, so then the
  // first plain link is tested whole. The lines hold no number, so no
  // stream's formatting is needed; the text grows as a string grows.
  std::string strText;
  bool bChainJudged = AsPlainError(this) != nullptr;
  for (const CException* pError = this; pError != nullptr;) {
    strText.append(kLineStart).append(pError->m_strError).append(kLineEnd);
    const CBasicClass* pSource = pError->m_pSource;
    pError = AsPlainError(pSource);
    if (pError == nullptr) {
      if (pSource != nullptr) {
        strText += pSource->ToString();
      }
    } else if (bChainJudged ? pError->m_pSource == nullptr
                            : !pError->CException::IsValid()) {
      pError = nullptr;
    }
    bChainJudged = true;
  }
  return strText;
}

std::string CException::GetDebugInfo() const {
  // The address is shown, never followed: two hex digits a byte, no prefix.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
  const auto nAddress = reinterpret_cast<std::uintptr_t>(m_pSource);
  std::ostringstream os = OpenTextStream();
  os << DebugHeader("CException");
  os << "   m_strError=" << m_strError << '\n'
     << "   m_pSource=" << std::uppercase << std::hex << std::setfill('0')
     << std::setw(static_cast<int>(2 * sizeof(const void*))) << nAddress
     << '\n';
  return TakeText(os);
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
  // The chain is walked by two pointers, one a step at a time and one two
  // steps: they meet iff the chain runs in a circle. No recursion and no
  // memory of the objects seen, so a chain of any length is judged.
  const CException* pSlow = this;
  const CException* pFast = this;
  while (pFast != nullptr) {
    pFast = NextInChain(pFast);
    if (pFast == nullptr) {
      break;
    }
    pFast = NextInChain(pFast);
    pSlow = NextInChain(pSlow);
    if (pFast == pSlow) {
      return false;
    }
  }
  return m_pSource != nullptr;
}
