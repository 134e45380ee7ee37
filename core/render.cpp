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
  char digits[2 * sizeof nAddress];
  const char* pEnd =
      std::to_chars(digits, digits + sizeof digits, nAddress, 16).ptr;
  const auto nDigits = static_cast<std::size_t>(pEnd - digits);
  strText.append(MostSize(address) - nDigits, '0');
  for (std::size_t i = 0; i < nDigits; ++i) {
    const char c = digits[i];
    strText.push_back(c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c);
  }
}

}  // namespace estate::internal
