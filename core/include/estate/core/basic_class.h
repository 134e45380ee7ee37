// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_CORE_BASIC_CLASS_H_
#define ESTATE_CORE_BASIC_CLASS_H_

#include <iosfwd>
#include <string>
#if defined(__has_include)
#if __has_include(<version>)
#include <version>
#endif
#endif

#include "estate/core/export.h"

/// The abstract base of every object of the library. It holds no data; it
/// fixes the six operations every object offers, in this order. Concrete
/// classes implement all of them and add a typed Copy and Equals, which
/// Assign and IsEqual call after a run-time type test (dynamic_cast), so the
/// library and every program that passes it objects of its own classes are
/// built with RTTI. The library's objects hold standard library types, so
/// the library and its users are built against the same standard library
/// with the same ABI settings (no -D_GLIBCXX_DEBUG on one side alone).
/// Threads: any number of threads may call the const operations of one
/// object at once. An operation that changes an object (Assign, a typed
/// Copy, a house's Insert, assignment) needs that object alone: no other
/// thread may use it meanwhile. A class comment adds only its own rules.
class ESTATE_EXPORT CBasicClass {
 public:
  virtual ~CBasicClass();

  /// Returns the object's human-readable text, or the empty string when
  /// IsValid() is false.
  [[nodiscard]] virtual std::string ToString() const = 0;

  /// Returns a multi-line dump: a header line naming the class, then every
  /// data member, each line ending with a line feed. Never consults the
  /// object's own IsValid(): numbers and texts are shown as held. A member
  /// that is itself an object (a house's date and rooms) is shown by its
  /// ToString(), which is empty when that member is invalid.
  [[nodiscard]] virtual std::string GetDebugInfo() const = 0;

  /// Returns the class's own name, such as "CDate".
  [[nodiscard]] virtual std::string GetClassName() const = 0;

  /// Makes the receiver a member-wise copy of *pOther when *pOther is of the
  /// receiver's class or derived from it. Returns false, and changes nothing,
  /// when pOther is null, of another class, or the receiver itself.
  virtual bool Assign(const CBasicClass* pOther) = 0;

  /// Returns true iff *pOther is of the receiver's class or derived from it,
  /// is not the receiver itself (a date alone equals itself), and the typed
  /// Equals holds. A null pOther yields false.
  [[nodiscard]] virtual bool IsEqual(const CBasicClass* pOther) const = 0;

  /// Returns true iff the object's values satisfy its class's rules.
  [[nodiscard]] virtual bool IsValid() const = 0;

 protected:
  CBasicClass() = default;
  /// Copying is the concrete classes' business: protected here, so that no
  /// object is sliced through a base reference.
  CBasicClass(const CBasicClass&) = default;
  CBasicClass& operator=(const CBasicClass&) = default;
};

/// Writes object.ToString() to os, as the object's most derived class renders
/// it: nothing for an invalid object. Returns os.
/// \relates CBasicClass
ESTATE_EXPORT std::ostream& operator<<(std::ostream& os,
                                       const CBasicClass& object);

// Where the standard library has std::format (C++20 and later), every object
// formats as it writes itself to a stream.
#if defined(__cpp_lib_format) && defined(__cpp_concepts)
#include <concepts>
#include <format>
#include <string_view>

/// Formats an object of the library as its ToString(), by its most derived
/// class, also through a CBasicClass reference: the empty text for an
/// invalid object, both lines for a cash office. The format options are
/// those of a std::string (fill, alignment, width and precision):
/// std::format("{:*>30}", date) right-aligns the date's text in 30
/// characters. Headers only. It takes a class whose CBasicClass base is
/// public and unambiguous: for any other, std::formattable is false.
/// \relates CBasicClass
template <typename T>
requires std::derived_from<T, CBasicClass>
struct std::formatter<T, char> : std::formatter<std::string_view, char> {
  /// Writes object.ToString(), formatted by the format options, to ctx.
  template <typename FormatContext>
  auto format(const T& object, FormatContext& ctx) const {
    const std::string text = object.ToString();
    return std::formatter<std::string_view, char>::format(text, ctx);
  }
};
#endif

#endif  // ESTATE_CORE_BASIC_CLASS_H_
