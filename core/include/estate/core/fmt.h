// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_CORE_FMT_H_
#define ESTATE_CORE_FMT_H_

/// \file
/// Formatting with fmt (9 or later): a program that uses fmt includes this
/// header; the library itself never does, and needs no fmt.

#include <fmt/format.h>

#include <string>
#include <type_traits>

#include "estate/core/basic_class.h"

namespace fmt {
/// Formats an object of the library with fmt::format and fmt::print as its
/// ToString(), by its most derived class, exactly as std::format does: the
/// empty text for an invalid object, and the format options of a string
/// (fill, alignment, width and precision). Like std::formatter, it takes
/// a class whose CBasicClass base is public and unambiguous (as
/// std::derived_from has it): any other is not formattable.
template <typename T>
struct formatter<
    T, char,
    std::enable_if_t<
        std::is_base_of_v<CBasicClass, T> &&
        std::is_convertible_v<const volatile T*, const volatile CBasicClass*>>>
    : formatter<string_view, char> {
  /// Writes object.ToString(), formatted by the format options, to ctx.
  template <typename FormatContext>
  auto format(const T& object, FormatContext& ctx) const {
    const std::string text = object.ToString();
    return formatter<string_view, char>::format(text, ctx);
  }
};
}  // namespace fmt

#endif  // ESTATE_CORE_FMT_H_
