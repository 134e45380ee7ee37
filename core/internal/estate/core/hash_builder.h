// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_CORE_HASH_BUILDER_H_
#define ESTATE_CORE_HASH_BUILDER_H_

#include <cstddef>
#include <cstdint>

namespace estate::internal {

// Builds the hash of a sequence of 32-bit values. Each value is mixed into
// the whole of a 64-bit state, so that sequences differing in any one value
// differ in every bit of the hash with even odds, the low bits included,
// which tables with a power-of-two number of buckets use. The same values
// in the same order give the same hash on every platform, folded to the
// width of std::size_t.
class HashBuilder {
 public:
  // Mixes nValue into the state; returns the builder.
  HashBuilder& Add(std::uint32_t nValue) noexcept {
    m_nState = Mix(m_nState + nValue + kIncrement);
    return *this;
  }

  // Returns the hash of the values added so far.
  [[nodiscard]] std::size_t Get() const noexcept {
    return static_cast<std::size_t>(m_nState ^ (m_nState >> 32U));
  }

 private:
  // The odd increment and finalizer of splitmix64: a bijection of 64-bit
  // values in which every input bit reaches every output bit.
  static constexpr std::uint64_t kIncrement = 0x9E3779B97F4A7C15U;

  static std::uint64_t Mix(std::uint64_t nValue) noexcept {
    nValue = (nValue ^ (nValue >> 30U)) * 0xBF58476D1CE4E5B9U;
    nValue = (nValue ^ (nValue >> 27U)) * 0x94D049BB133111EBU;
    return nValue ^ (nValue >> 31U);
  }

  std::uint64_t m_nState = 0;
};

}  // namespace estate::internal

#endif  // ESTATE_CORE_HASH_BUILDER_H_
