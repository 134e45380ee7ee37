// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_TESTS_FUZZ_BYTE_SOURCE_H_
#define ESTATE_TESTS_FUZZ_BYTE_SOURCE_H_

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace fuzzing {

// Splits a fuzzer's input into the values a run consumes: numbers from the
// back of the input, texts from the front, so that a mutation of one kind
// of value leaves the other kind in place. Once the input is used up, every
// number is its range's lowest value and every text is empty. The same
// bytes give the same values with every compiler and on every target.
class ByteSource {
 public:
  ByteSource(const std::uint8_t* data, std::size_t size)
      : data_(data), size_(size) {}

  std::size_t remaining_bytes() const { return size_; }

  // A value in min..max, from as many bytes as the width of the range needs.
  template <typename T>
  T ConsumeIntegralInRange(T min, T max) {
    static_assert(std::is_integral_v<T>, "an integer type");
    using Unsigned = std::make_unsigned_t<T>;
    const auto range = static_cast<std::uintmax_t>(static_cast<Unsigned>(
        static_cast<Unsigned>(max) - static_cast<Unsigned>(min)));
    std::uintmax_t value = 0;
    for (std::size_t bits = 0;
         bits < 8 * sizeof(T) && (range >> bits) > 0 && size_ > 0; bits += 8) {
      --size_;
      value = (value << 8) | data_[size_];
    }
    if (range != std::numeric_limits<Unsigned>::max()) {
      value %= range + 1;
    }
    return static_cast<T>(static_cast<Unsigned>(static_cast<Unsigned>(min) +
                                                static_cast<Unsigned>(value)));
  }

  template <typename T>
  T ConsumeIntegral() {
    return ConsumeIntegralInRange(std::numeric_limits<T>::min(),
                                  std::numeric_limits<T>::max());
  }

  bool ConsumeBool() { return (ConsumeIntegral<std::uint8_t>() & 1U) != 0; }

  // Up to max_length bytes from the front. A backslash followed by any byte
  // but a backslash ends the text; two backslashes stand for one.
  std::string ConsumeRandomLengthString(std::size_t max_length) {
    std::string text;
    while (text.size() < max_length && size_ > 0) {
      char next = Take();
      if (next == '\\' && size_ > 0) {
        next = Take();
        if (next != '\\') {
          break;
        }
      }
      text += next;
    }
    return text;
  }

 private:
  char Take() {
    const auto byte = static_cast<char>(*data_);
    ++data_;
    --size_;
    return byte;
  }

  const std::uint8_t* data_;
  std::size_t size_;
};

}  // namespace fuzzing

#endif  // ESTATE_TESTS_FUZZ_BYTE_SOURCE_H_
