// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/core/render.h"

#include <cstdint>

namespace estate::internal {

void Append(std::string& strText, TwoDigits number) {
  if (number.nValue < 10U) {
    strText.push_back('0');
  }
  Append(strText, number.nValue);
}

void Append(std::string& strText, AddressDigits address) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
  const auto nAddress = reinterpret_cast<std::uintptr_t>(address.p);
  std::array<char, 2 * sizeof nAddress> digits{};
  const char* pEnd =
      std::to_chars(digits.data(), std::next(digits.data(), digits.size()),
                    nAddress, 16)
          .ptr;
  const auto nDigits = static_cast<std::size_t>(pEnd - digits.data());
  strText.append(MostSize(address) - nDigits, '0');
  for (const char* pDigit = digits.data(); pDigit != pEnd;
       pDigit = std::next(pDigit)) {
    strText.push_back(*pDigit >= 'a' ? static_cast<char>(*pDigit - 'a' + 'A')
                                     : *pDigit);
  }
}

}  // namespace estate::internal
