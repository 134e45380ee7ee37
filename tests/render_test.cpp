// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/core/render.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace estate::internal {
namespace {

// Returns the text of nValue as Put writes it, into a buffer of exactly the
// most that its type takes, so that a write past the bound is seen by the
// sanitizers.
template <typename Integer>
std::string WrittenByPut(Integer nValue) {
  std::array<char, FixedBound<Integer>()> buffer{};
  char* pEnd = Put(buffer.data(), nValue);
  return {buffer.data(), pEnd};
}

template <typename Integer>
std::string WrittenByToChars(Integer nValue) {
  std::array<char, FixedBound<Integer>()> buffer{};
  char* pEnd = std::to_chars(buffer.data(),
                             std::next(buffer.data(), buffer.size()), nValue)
                   .ptr;
  return {buffer.data(), pEnd};
}

// Returns the values that a decimal writer is most likely to get wrong: the
// extremes and their neighbours, and each power of ten with its neighbours.
template <typename Integer>
std::vector<Integer> EdgeValues() {
  using Limits = std::numeric_limits<Integer>;
  std::vector<Integer> values = {Limits::min(), Limits::min() + 1,
                                 Limits::max(), Limits::max() - 1};
  for (Integer nPower = 1;; nPower = static_cast<Integer>(nPower * 10)) {
    for (const Integer nValue : {nPower, static_cast<Integer>(nPower - 1),
                                 static_cast<Integer>(nPower + 1)}) {
      values.push_back(nValue);
      if constexpr (Limits::is_signed) {
        values.push_back(static_cast<Integer>(-nValue));
      }
    }
    if (nPower > Limits::max() / 10) {
      break;
    }
  }
  return values;
}

// Puts every value from nFirst to nLast and the edge values of the type,
// and expects the bytes of std::to_chars for each.
template <typename Integer>
void ExpectToCharsBytes(Integer nFirst, Integer nLast) {
  std::vector<Integer> values = EdgeValues<Integer>();
  for (Integer nValue = nFirst;; ++nValue) {
    values.push_back(nValue);
    if (nValue == nLast) {
      break;
    }
  }
  for (const Integer nValue : values) {
    ASSERT_EQ(WrittenByPut(nValue), WrittenByToChars(nValue))
        << "for " << +nValue;
  }
}

TEST(Render, IntegersAreWrittenAsToCharsWritesThem) {
  using Limits16 = std::numeric_limits<std::int16_t>;
  ExpectToCharsBytes<signed char>(std::numeric_limits<signed char>::min(),
                                  std::numeric_limits<signed char>::max());
  ExpectToCharsBytes<unsigned char>(0,
                                    std::numeric_limits<unsigned char>::max());
  ExpectToCharsBytes<std::int16_t>(Limits16::min(), Limits16::max());
  ExpectToCharsBytes<std::uint16_t>(0,
                                    std::numeric_limits<std::uint16_t>::max());
  ExpectToCharsBytes<int>(-100'000, 100'000);
  ExpectToCharsBytes<unsigned>(0U, 100'000U);
  ExpectToCharsBytes<long>(-100'000L, 100'000L);
  ExpectToCharsBytes<unsigned long>(0UL, 100'000UL);
  ExpectToCharsBytes<long long>(-100'000LL, 100'000LL);
  ExpectToCharsBytes<unsigned long long>(0ULL, 100'000ULL);
}

TEST(Render, TwoDigitsAreLedByAZeroBelowTen) {
  for (unsigned nValue = 0; nValue < 1000U; ++nValue) {
    std::array<char, FixedBound<TwoDigits>()> buffer{};
    char* pEnd = Put(buffer.data(), TwoDigits{nValue});
    std::string strExpected = WrittenByToChars(nValue);
    if (nValue < 10U) {
      strExpected.insert(0, 1, '0');
    }
    ASSERT_EQ(std::string(buffer.data(), pEnd), strExpected)
        << "for " << nValue;
  }
}

}  // namespace
}  // namespace estate::internal
