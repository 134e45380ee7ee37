// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// The objects written with std::println by a program that imports the
// library as the module estate, and checks the version constants.
#include <cstring>
#include <print>

import estate;

#define PRINT(...) std::println(__VA_ARGS__)
#define FORMATTABLE(T) std::formattable<T, char>
#include "objects.h"

int main() {
  static_assert(estate::kVersion == estate::kVersionMajor * 10000 +
                                        estate::kVersionMinor * 100 +
                                        estate::kVersionPatch);
  if (estate::Version() != estate::kVersion ||
      std::strcmp(estate::VersionString(), estate::kVersionString) != 0) {
    std::println("the library is {}, the module says {}",
                 estate::VersionString(), estate::kVersionString);
    return 1;
  }
  PrintObjects();
  return 0;
}
