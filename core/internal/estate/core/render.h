// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_CORE_RENDER_H_
#define ESTATE_CORE_RENDER_H_

// The texts' writing: each text a string filled and returned by one call,
// numbers written by std::to_chars (plain decimal digits and a minus sign,
// whatever the locale), no formatting state beyond the call.
#include <array>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace estate::internal {

// A number in decimal, led by a zero to at least two digits.
struct TwoDigits {
  unsigned nValue;
};

// An address in hexadecimal, upper-case, two digits a byte, no prefix.
struct AddressDigits {
  const void* p;
};

// The most characters that a part of a text takes.
inline std::size_t MostSize(std::string_view strPart) noexcept {
  return strPart.size();
}
template <std::size_t N>
constexpr std::size_t MostSize(const char (&/*text*/)[N]) noexcept {
  return N - 1;
}
constexpr std::size_t MostSize(char /*c*/) noexcept { return 1; }
template <typename Integer,
          std::enable_if_t<std::is_integral_v<Integer>, int> = 0>
constexpr std::size_t MostSize(Integer /*nValue*/) noexcept {
  // digits10 is one less than the most digits; one more for a sign.
  return std::numeric_limits<Integer>::digits10 + 2;
}
constexpr std::size_t MostSize(TwoDigits number) noexcept {
  return MostSize(number.nValue);
}
constexpr std::size_t MostSize(AddressDigits /*address*/) noexcept {
  return 2 * sizeof(const void*);
}

inline void Append(std::string& strText, std::string_view strPart) {
  strText.append(strPart);
}
// A string literal, its terminating null left out.
template <std::size_t N>
void Append(std::string& strText, const char (&text)[N]) {
  strText.append(std::data(text), N - 1);
}
inline void Append(std::string& strText, char c) { strText.push_back(c); }
// In decimal, with no minimum width.
template <typename Integer,
          std::enable_if_t<std::is_integral_v<Integer>, int> = 0>
void Append(std::string& strText, Integer nValue) {
  std::array<char, MostSize(Integer{})> digits{};
  const std::to_chars_result result = std::to_chars(
      digits.data(), std::next(digits.data(), digits.size()), nValue);
  strText.append(digits.data(),
                 static_cast<std::size_t>(result.ptr - digits.data()));
}
void Append(std::string& strText, TwoDigits number);
void Append(std::string& strText, AddressDigits address);

// The most characters that the text of parts takes.
template <typename... Parts>
constexpr std::size_t MostTextSize(const Parts&... parts) noexcept {
  return (MostSize(parts) + ...);
}

// Returns the parts one after another (strings, characters, integers and
// the forms above), in a string allocated once.
template <typename... Parts>
std::string Text(const Parts&... parts) {
  std::string strText;
  strText.reserve(MostTextSize(parts...));
  (Append(strText, parts), ...);
  return strText;
}

// Returns a debug dump's text: its first line, "DEBUG info for 'NAME'" and a
// line end, then parts.
template <typename... Parts>
std::string DebugText(std::string_view strClassName, const Parts&... parts) {
  return Text("DEBUG info for '", strClassName, "'\n", parts...);
}

}  // namespace estate::internal

#endif  // ESTATE_CORE_RENDER_H_
