// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/core/hash_builder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace estate::internal {
namespace {

constexpr unsigned kHashBits = sizeof(std::size_t) * CHAR_BIT;

std::size_t HashOf(const std::vector<std::uint32_t>& values) {
  HashBuilder builder;
  for (std::uint32_t value : values) {
    builder.Add(value);
  }
  return builder.Get();
}

// Sequences that differ in one bit of one value differ in each bit of the
// hash, the low ones included, about every other time: over 256 sequences
// of pseudo-random values, each bit of the hash flips between 80 and 176
// times (128 within six standard deviations), so none is out of reach.
TEST(HashBuilder, EachBitOfAValueReachesEachBitOfTheHash) {
  constexpr int kSequences = 256;
  static const struct {
    std::size_t length;
    std::size_t position;
  } cases[] = {{1, 0}, {3, 0}, {3, 1}, {3, 2}};
  for (const auto& c : cases) {
    for (unsigned bit = 0; bit < 32; ++bit) {
      std::vector<int> flips(kHashBits, 0);
      std::uint32_t seed = 12345;
      for (int n = 0; n < kSequences; ++n) {
        std::vector<std::uint32_t> values(c.length);
        for (std::uint32_t& value : values) {
          seed = seed * 1664525U + 1013904223U;
          value = seed;
        }
        const std::size_t hash = HashOf(values);
        values[c.position] ^= std::uint32_t{1} << bit;
        const std::size_t difference = hash ^ HashOf(values);
        for (unsigned out = 0; out < kHashBits; ++out) {
          flips[out] += static_cast<int>((difference >> out) & 1U);
        }
      }
      for (unsigned out = 0; out < kHashBits; ++out) {
        EXPECT_GE(flips[out], 80)
            << "value " << c.position << " of " << c.length << ", bit " << bit
            << " -> " << out;
        EXPECT_LE(flips[out], 176)
            << "value " << c.position << " of " << c.length << ", bit " << bit
            << " -> " << out;
      }
    }
  }
}

}  // namespace
}  // namespace estate::internal
