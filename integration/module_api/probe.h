// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// The API as the file that includes this sees it, through the library's
// headers or through `import estate;`, in the namespace ESTATE_PROBE_NAME,
// whose Table() says what it found. The names come from
// the API's list (api_names.h, made from cmake/estate.map): each function
// is named by a using-declaration, each class and std::hash is used, so
// that the file does not compile where one is missing. The inline
// operators have no symbol and so no place in that list: for each class,
// the text tells which operators of the language take two of its objects,
// or a stream and one, for the two sides to compare. The includer brings
// <compare>, <functional>, <istream>, <ostream> and <string> first.
#include "api_names.h"

// The binary operators of the language that a free function can define,
// each with a name for its test.
#define ESTATE_PROBE_OPERATORS(X, C) \
  X(C, ==, kEqual)                   \
  X(C, !=, kNotEqual)                \
  X(C, <, kLess)                     \
  X(C, >, kGreater)                  \
  X(C, <=, kLessEqual)               \
  X(C, >=, kGreaterEqual)            \
  X(C, <=>, kThreeWay)               \
  X(C, +, kPlus)                     \
  X(C, -, kMinus)                    \
  X(C, *, kTimes)                    \
  X(C, /, kDivides)                  \
  X(C, %, kModulus)                  \
  X(C, ^, kXor)                      \
  X(C, &, kBitAnd)                   \
  X(C, |, kBitOr)                    \
  X(C, &&, kAnd)                     \
  X(C, ||, kOr)                      \
  X(C, <<, kShiftLeft)               \
  X(C, >>, kShiftRight)

namespace ESTATE_PROBE_NAME {

#define ESTATE_PROBE_USING(name) using ::name;
ESTATE_API_FUNCTIONS(ESTATE_PROBE_USING)
#define ESTATE_PROBE_CLASS(C) static_assert(sizeof(::C) > 0);
ESTATE_API_CLASSES(ESTATE_PROBE_CLASS)
#define ESTATE_PROBE_HASH(C) static_assert(sizeof(std::hash<::C>) > 0);
ESTATE_API_HASHES(ESTATE_PROBE_HASH)

#define ESTATE_PROBE_TRAIT(C, op, name)                    \
  template <typename T>                                    \
  constexpr bool name = requires(const T& a, const T& b) { \
    a op b;                                                \
  };
ESTATE_PROBE_OPERATORS(ESTATE_PROBE_TRAIT, )
template <typename T>
constexpr bool kWrites = requires(std::ostream& os, const T& t) {
  os << t;
};
template <typename T>
constexpr bool kReads = requires(std::istream& is, T& t) {
  is >> t;
};

/// One line "<class> <operator> <0|1>" for each class of the list and each
/// operator.
inline std::string Table() {
  std::string table;
  const auto row = [&table](const char* entry, bool takes) {
    table.append(entry).append(takes ? " 1\n" : " 0\n");
  };
#define ESTATE_PROBE_ROW(C, op, name) row(#C " " #op, name<::C>);
#define ESTATE_PROBE_ROWS(C)                  \
  ESTATE_PROBE_OPERATORS(ESTATE_PROBE_ROW, C) \
  row(#C " ostream<<", kWrites<::C>);         \
  row(#C " istream>>", kReads<::C>);
  ESTATE_API_CLASSES(ESTATE_PROBE_ROWS)
  return table;
}

}  // namespace ESTATE_PROBE_NAME
