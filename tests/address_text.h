// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_TESTS_ADDRESS_TEXT_H_
#define ESTATE_TESTS_ADDRESS_TEXT_H_

#include <cstdint>
#include <cstdio>
#include <string>

// The address p as an error object's dump shows it, formatted independently
// of the library: upper-case hex, two digits a byte, no prefix.
inline std::string AddressText(const void* p) {
  char buf[2 * sizeof p + 1];
  std::snprintf(
      buf, sizeof buf, "%0*jX", static_cast<int>(2 * sizeof p),
      static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(p)));
  return buf;
}

#endif  // ESTATE_TESTS_ADDRESS_TEXT_H_
