// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_CORE_RENDER_H_
#define ESTATE_CORE_RENDER_H_

// A text is written part by part into a buffer that is large enough for the
// most that its parts can take, and the returned string is built once from
// that buffer. When the parts' types alone bound the text, the buffer is an
// array on the stack, so a text that fits a string's own short buffer
// allocates nothing. Numbers are written by a decimal writer of this file,
// which the compiler keeps inline and which writes plain digits and a minus
// sign whatever the locale.
#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

// Marks a function that g++ and clang write into its every caller. Other
// compilers get a plain inline function, since MSVC warns of an attribute
// that it does not know.
#if defined(__GNUC__) || defined(__clang__)
#define ESTATE_ALWAYS_INLINE [[gnu::always_inline]] inline
#else
#define ESTATE_ALWAYS_INLINE inline
#endif

namespace estate::internal {

// Returns bCondition, and tells g++ and clang that it is seldom true, so
// that they lay the common path out straight.
ESTATE_ALWAYS_INLINE constexpr bool IsSeldom(bool bCondition) noexcept {
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_expect(static_cast<long>(bCondition), 0L) != 0L;
#else
  return bCondition;
#endif
}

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
  // The empty literal writes nothing, where pOut may be null.
  if constexpr (N > 1) {
    std::memcpy(pOut, std::data(text), N - 1);
  }
  return std::next(pOut, N - 1);
}
inline char* Put(char* pOut, char c) noexcept {
  *pOut = c;
  return std::next(pOut);
}
// Holds the two digits of every number below 100, "00" to "99", so that
// numbers are written two digits at a time.
inline constexpr std::array<char, 200> kDigitPairs = [] {
  constexpr char kFirstDigit = '0';
  std::array<char, 200> pairs{};
  for (std::size_t n = 0; n < pairs.size() / 2; ++n) {
    pairs.at(2 * n) = static_cast<char>(kFirstDigit + n / 10);
    pairs.at(2 * n + 1) = static_cast<char>(kFirstDigit + n % 10);
  }
  return pairs;
}();

// Writes the two digits of nValue, which is below 100, at pOut and returns
// their end.
ESTATE_ALWAYS_INLINE char* PutDigitPair(char* pOut, unsigned nValue) noexcept {
  std::memcpy(
      pOut,
      std::next(kDigitPairs.data(), 2 * static_cast<std::ptrdiff_t>(nValue)),
      2);
  return std::next(pOut, 2);
}

// Returns how many decimal digits nValue takes: one to the most that its
// type holds.
template <typename Unsigned>
ESTATE_ALWAYS_INLINE std::ptrdiff_t DecimalDigits(Unsigned nValue) noexcept {
  constexpr unsigned kBase = 10U;
  std::ptrdiff_t nDigits = 1;
  // The bound is the least number of one digit more. It stops before the
  // power of ten that the type cannot hold.
  for (Unsigned nBound = kBase;
       nDigits <= std::numeric_limits<Unsigned>::digits10 && nValue >= nBound;
       nBound = static_cast<Unsigned>(nBound * kBase)) {
    ++nDigits;
  }
  return nDigits;
}

// Writes nValue in decimal at pOut, with no sign and no minimum width, and
// returns the end of its digits. The digits are written from the last, two
// at a time.
template <typename Unsigned>
ESTATE_ALWAYS_INLINE char* PutMagnitude(char* pOut, Unsigned nValue) noexcept {
  constexpr unsigned kPairBase = 100U;
  char* const pEnd = std::next(pOut, DecimalDigits(nValue));
  char* pDigit = pEnd;
  while (nValue >= kPairBase) {
    pDigit = std::prev(pDigit, 2);
    PutDigitPair(pDigit, static_cast<unsigned>(nValue % kPairBase));
    nValue = static_cast<Unsigned>(nValue / kPairBase);
  }
  const auto nLead = static_cast<unsigned>(nValue);
  if (nLead >= 10U) {
    PutDigitPair(std::prev(pDigit, 2), nLead);
  } else {
    *std::prev(pDigit) = static_cast<char>('0' + nLead);
  }
  return pEnd;
}

// In decimal, with no minimum width, and led by a minus sign when negative.
template <typename Integer,
          std::enable_if_t<std::is_integral_v<Integer>, int> = 0>
ESTATE_ALWAYS_INLINE char* Put(char* pOut, Integer nValue) noexcept {
  using Unsigned = std::make_unsigned_t<Integer>;
  auto nMagnitude = static_cast<Unsigned>(nValue);
  if constexpr (std::is_signed_v<Integer>) {
    if (nValue < 0) {
      *pOut = '-';
      pOut = std::next(pOut);
      // Negated as an unsigned number, the least value keeps its magnitude.
      nMagnitude = static_cast<Unsigned>(0U - nMagnitude);
    }
  }
  return PutMagnitude(pOut, nMagnitude);
}
// A number below 100 takes exactly two digits, which are written as two
// characters. A date's text writes its parts so only once its check has held
// them below 100, so a larger number is seldom.
ESTATE_ALWAYS_INLINE char* Put(char* pOut, TwoDigits number) noexcept {
  constexpr unsigned kPairBase = 100U;
  if (IsSeldom(number.nValue >= kPairBase)) {
    return Put(pOut, number.nValue);
  }
  return PutDigitPair(pOut, number.nValue);
}
char* Put(char* pOut, AddressDigits address) noexcept;

// Writes the parts one after another at pOut, which has room for the most
// that they take, and returns the end of what they took.
template <typename... Parts>
ESTATE_ALWAYS_INLINE char* PutParts(char* pOut,
                                    const Parts&... parts) noexcept {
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
inline std::string TextSpace(std::size_t nMost) {
  // Braces would make the two arguments a list of two characters.
  // NOLINTNEXTLINE(modernize-return-braced-init-list)
  return std::string(nMost, '\0');
}
inline void NarrowTo(std::string& strText, const char* pEnd) noexcept {
  strText.resize(static_cast<std::size_t>(pEnd - strText.data()));
}

// The most characters of a text with parts of run-time length that is
// still written on the stack: a longer one is written into the string that
// it is returned in.
inline constexpr std::size_t kMostTextOnStack = 256;

// Returns the parts written into an array of N characters on the stack, in
// a string built once at their length. The parts take at most N characters.
// The functions that take a text's parts are written into their callers
// (ESTATE_ALWAYS_INLINE), down to the function of the text's class: called,
// each of them would receive every part through memory, which costs more
// than writing the text.
template <std::size_t N, typename... Parts>
ESTATE_ALWAYS_INLINE std::string TextOnStack(const Parts&... parts) {
  // Only the characters written are read. An array of no characters may
  // have no storage at all, so the empty text has an array of one.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
  std::array<char, N == 0 ? 1 : N> buffer;
  char* pEnd = buffer.data();
  ((pEnd = Put(pEnd, parts)), ...);
  return std::string(buffer.data(),
                     static_cast<std::size_t>(pEnd - buffer.data()));
}

// Returns the parts one after another (strings, characters, integers and
// the forms above), in a string built once: a text that fits a string's own
// short buffer allocates nothing, and any other allocates once.
template <typename... Parts>
ESTATE_ALWAYS_INLINE std::string Text(const Parts&... parts) {
  if constexpr ((kHasFixedBound<Parts> && ...)) {
    return TextOnStack<FixedTextBound<Parts...>()>(parts...);
  } else {
    const std::size_t nMost = MostTextSize(parts...);
    if (nMost <= kMostTextOnStack) {
      return TextOnStack<kMostTextOnStack>(parts...);
    }
    std::string strText = TextSpace(nMost);
    NarrowTo(strText, PutParts(strText.data(), parts...));
    return strText;
  }
}

// Returns render(heading..., parts...), where the heading is a debug dump's
// first line: "DEBUG info for 'NAME'" and a line end. NAME is a string
// literal.
template <std::size_t N, typename Render, typename... Parts>
ESTATE_ALWAYS_INLINE auto WithDebugHeading(const char (&className)[N],
                                           const Render& render,
                                           const Parts&... parts) {
  return render("DEBUG info for '", className, "'\n", parts...);
}

// Returns before, then the parts given to its call, in one text: what
// DebugTextAfter renders its heading and its parts by, a class rather than
// a lambda so that its call too is written into its caller.
template <typename Before>
class TextAfter {
 public:
  explicit TextAfter(const Before& before) noexcept : m_before(before) {}

  template <typename... Parts>
  ESTATE_ALWAYS_INLINE std::string operator()(const Parts&... parts) const {
    return Text(m_before, parts...);
  }

 private:
  const Before& m_before;
};

// Returns before, then a debug dump's text: its heading, then parts.
template <typename Before, std::size_t N, typename... Parts>
ESTATE_ALWAYS_INLINE std::string DebugTextAfter(const Before& before,
                                                const char (&className)[N],
                                                const Parts&... parts) {
  return WithDebugHeading(className, TextAfter<Before>(before), parts...);
}

// Returns a debug dump's text with nothing before it.
template <std::size_t N, typename... Parts>
ESTATE_ALWAYS_INLINE std::string DebugText(const char (&className)[N],
                                           const Parts&... parts) {
  return DebugTextAfter("", className, parts...);
}

}  // namespace estate::internal

#endif  // ESTATE_CORE_RENDER_H_
