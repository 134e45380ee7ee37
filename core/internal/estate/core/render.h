// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_CORE_RENDER_H_
#define ESTATE_CORE_RENDER_H_

// A text is written part by part into a buffer that is large enough for the
// most that its parts can take, and the returned string is built once from
// that buffer. When the parts' types alone bound the text, the buffer is an
// array on the stack, so a text that fits a string's own short buffer
// allocates nothing. Numbers are written by std::to_chars, which writes
// plain decimal digits and a minus sign whatever the locale, and no
// formatting state outlives the call.
#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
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

// Tells whether the type of a part bounds its length: every part but a
// string does.
template <typename Part>
constexpr bool kHasFixedBound =
    std::is_array_v<Part> ||
    !std::is_convertible_v<const Part&, std::string_view>;

// Returns the most characters that a part of the type Part takes, for a
// type with a fixed bound. A string literal leaves its terminating null
// out. An integer's digits10 is one less than its most digits, and a sign
// may come before them.
template <typename Part>
constexpr std::size_t FixedBound() noexcept {
  static_assert(kHasFixedBound<Part>, "a string's length is known at run time");
  if constexpr (std::is_array_v<Part>) {
    return std::extent_v<Part> - 1;
  } else if constexpr (std::is_same_v<Part, char>) {
    return 1;
  } else if constexpr (std::is_same_v<Part, TwoDigits>) {
    return FixedBound<unsigned>();
  } else if constexpr (std::is_same_v<Part, AddressDigits>) {
    return 2 * sizeof(const void*);
  } else {
    static_assert(std::is_integral_v<Part>, "a part of no known kind");
    return std::numeric_limits<Part>::digits10 + 2;
  }
}

// Returns the most characters that part takes.
template <typename Part>
std::size_t MostSize(const Part& part) noexcept {
  if constexpr (kHasFixedBound<Part>) {
    return FixedBound<Part>();
  } else {
    return std::string_view(part).size();
  }
}

// Each Put writes a part at pOut, which has room for the most that the part
// takes, and returns the end of what it wrote.
inline char* Put(char* pOut, std::string_view strPart) noexcept {
  if (!strPart.empty()) {
    std::memcpy(pOut, strPart.data(), strPart.size());
  }
  return std::next(pOut, static_cast<std::ptrdiff_t>(strPart.size()));
}
template <std::size_t N>
char* Put(char* pOut, const char (&text)[N]) noexcept {
  std::memcpy(pOut, std::data(text), N - 1);
  return std::next(pOut, N - 1);
}
inline char* Put(char* pOut, char c) noexcept {
  *pOut = c;
  return std::next(pOut);
}
// In decimal, with no minimum width.
template <typename Integer,
          std::enable_if_t<std::is_integral_v<Integer>, int> = 0>
char* Put(char* pOut, Integer nValue) noexcept {
  return std::to_chars(pOut, std::next(pOut, FixedBound<Integer>()), nValue)
      .ptr;
}
// A number below 100 takes exactly two digits, which are written as two
// characters.
inline char* Put(char* pOut, TwoDigits number) noexcept {
  constexpr unsigned kBase = 10U;
  if (number.nValue >= kBase * kBase) {
    return Put(pOut, number.nValue);
  }
  *pOut = static_cast<char>('0' + number.nValue / kBase);
  *std::next(pOut) = static_cast<char>('0' + number.nValue % kBase);
  return std::next(pOut, 2);
}
char* Put(char* pOut, AddressDigits address) noexcept;

// Writes the parts one after another at pOut, which has room for the most
// that they take, and returns the end of what they took.
template <typename... Parts>
char* PutParts(char* pOut, const Parts&... parts) noexcept {
  ((pOut = Put(pOut, parts)), ...);
  return pOut;
}

// Returns the most characters that the text of parts takes.
template <typename... Parts>
std::size_t MostTextSize(const Parts&... parts) noexcept {
  return (MostSize(parts) + ...);
}

// Returns the most characters that a text of parts of these types takes,
// when their types bound it.
template <typename... Parts>
constexpr std::size_t FixedTextBound() noexcept {
  return (FixedBound<Parts>() + ...);
}

// Returns a string of nMost characters for a text to be written into, and
// after the writing, NarrowTo cuts it to the text.
inline std::string TextRoom(std::size_t nMost) {
  return std::string(nMost, '\0');
}
inline void NarrowTo(std::string& strText, const char* pEnd) noexcept {
  strText.resize(static_cast<std::size_t>(pEnd - strText.data()));
}

// Returns the parts one after another (strings, characters, integers and
// the forms above). When the parts' types bound the text, it is written on
// the stack and the string is built once at its length; otherwise it is
// written into the one string it is returned in, allocated once.
template <typename... Parts>
std::string Text(const Parts&... parts) {
  if constexpr ((kHasFixedBound<Parts> && ...)) {
    // Only the characters written are read.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
    std::array<char, FixedTextBound<Parts...>()> buffer;
    const char* pEnd = PutParts(buffer.data(), parts...);
    return std::string(buffer.data(),
                       static_cast<std::size_t>(pEnd - buffer.data()));
  } else {
    std::string strText = TextRoom(MostTextSize(parts...));
    NarrowTo(strText, PutParts(strText.data(), parts...));
    return strText;
  }
}

// Returns render(heading..., parts...), where the heading is a debug dump's
// first line: "DEBUG info for 'NAME'" and a line end. NAME is a string
// literal.
template <std::size_t N, typename Render, typename... Parts>
auto WithDebugHeading(const char (&className)[N], const Render& render,
                      const Parts&... parts) {
  return render("DEBUG info for '", className, "'\n", parts...);
}

// Returns before, then a debug dump's text: its heading, then parts.
template <typename Before, std::size_t N, typename... Parts>
std::string DebugTextAfter(const Before& before, const char (&className)[N],
                           const Parts&... parts) {
  return WithDebugHeading(
      className,
      [&before](const auto&... text) { return Text(before, text...); },
      parts...);
}

// Returns a debug dump's text with nothing before it.
template <std::size_t N, typename... Parts>
std::string DebugText(const char (&className)[N], const Parts&... parts) {
  return DebugTextAfter("", className, parts...);
}

}  // namespace estate::internal

#endif  // ESTATE_CORE_RENDER_H_
