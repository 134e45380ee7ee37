// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/core/render.h"

#include <cstdint>

namespace estate::internal {

char* Put(char* pOut, AddressDigits address) noexcept {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
  auto nAddress = reinterpret_cast<std::uintptr_t>(address.p);
  constexpr std::size_t kDigits = FixedBound<AddressDigits>();
  constexpr std::uintptr_t kDigitMask = 0xFU;
  constexpr unsigned kDigitBits = 4U;
  constexpr std::string_view kDigitChars = "0123456789ABCDEF";
  // The digits are written from the last, the lowest, to the first.
  char* pEnd = std::next(pOut, kDigits);
  for (char* pDigit = pEnd; pDigit != pOut;) {
    pDigit = std::prev(pDigit);
    *pDigit = kDigitChars[nAddress & kDigitMask];
    nAddress >>= kDigitBits;
  }
  return pEnd;
}

}  // namespace estate::internal
