// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// The objects written with std::println, as a C++23 program writes them.
#include <print>

#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"
#include "estate/errors/exception.h"

#define PRINT(...) std::println(__VA_ARGS__)
#define FORMATTABLE(T) std::formattable<T, char>
#include "objects.h"

int main() {
  PrintObjects();
  return 0;
}
