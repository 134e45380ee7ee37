// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_ERRORS_EXCEPTION_H_
#define ESTATE_ERRORS_EXCEPTION_H_

#include <string>

#include "estate/core/basic_class.h"
#include "estate/core/export.h"

/// The library's one exception type: a message and the object it concerns.
/// The source is referred to, not owned; an error object without a source,
/// or whose chain of sources runs in a circle, is invalid and renders as the
/// empty string. It is a CBasicClass and no
/// std::exception: catch it as CException or CBasicClass, since
/// catch (const std::exception&) misses it.
/// Threads: an error object reads its source, so a change to the source
/// counts as a change to the error object.
/// \par Related functions
/// - \ref operator<<(std::ostream&, const CBasicClass&) "operator<<" of
///   CBasicClass writes an error object's text to a stream.
class ESTATE_EXPORT CException : public CBasicClass {
 public:
  /// REQUIRES: pSource, when not null, outlives every use of this object's
  /// text, also of a thrown copy in a handler.
  CException(std::string strError, const CBasicClass* pSource) noexcept;
  /// Intentionally copyable, and never moved from: a copy (by Copy) has the
  /// other's message and shares its source, and the source keeps its
  /// message, also when it is an rvalue. This is how a thrown error object
  /// is copied.
  CException(const CException& other);
  CException& operator=(const CException& other);
  ~CException() override;

  [[nodiscard]] const std::string& GetError() const noexcept {
    return m_strError;
  }
  /// Returns the object the error concerns, or null.
  [[nodiscard]] const CBasicClass* GetSource() const noexcept {
    return m_pSource;
  }

  /// Copies the message and the source pointer; returns the receiver.
  CException& Copy(const CException& other);
  /// Returns true iff the messages are equal and the sources are the same
  /// object.
  [[nodiscard]] bool Equals(const CException& other) const noexcept;

  /// "Exception MESSAGE thrown." and a line end, then the source's text.
  /// A chain of error objects of exactly this class renders in one pass,
  /// at any length. A source of another class, a derived error class
  /// included, renders by its own ToString(): each such link in a chain
  /// adds a level of calls and a copy of the text after it, so depth and
  /// time grow with those links.
  [[nodiscard]] std::string ToString() const override;
  /// Shows the source as its address in upper-case hexadecimal.
  [[nodiscard]] std::string GetDebugInfo() const override;
  [[nodiscard]] std::string GetClassName() const override;
  bool Assign(const CBasicClass* pOther) override;
  [[nodiscard]] bool IsEqual(const CBasicClass* pOther) const override;
  /// Returns true iff the error object has a source and its chain of
  /// sources, followed through error objects, never comes back to an
  /// object already on it: an error object that is its own source, directly
  /// or through others, is invalid and renders as the empty string.
  [[nodiscard]] bool IsValid() const override;

 private:
  std::string m_strError;
  const CBasicClass* m_pSource = nullptr;
};

/// Returns lhs.Equals(rhs): the messages are equal and the sources are the
/// same object, or both null. Unlike IsEqual, it holds for an error object
/// and itself.
/// \relates CException
[[nodiscard]] inline bool operator==(const CException& lhs,
                                     const CException& rhs) noexcept {
  return lhs.Equals(rhs);
}
/// Returns !(lhs == rhs).
/// \relates CException
[[nodiscard]] inline bool operator!=(const CException& lhs,
                                     const CException& rhs) noexcept {
  return !lhs.Equals(rhs);
}

#endif  // ESTATE_ERRORS_EXCEPTION_H_
