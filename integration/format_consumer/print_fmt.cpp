// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// The objects written with fmt::print, through the library's optional fmt
// header.
#include <fmt/format.h>

#include "estate/core/fmt.h"
#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"
#include "estate/errors/exception.h"

#define PRINT(...) fmt::print("{}\n", fmt::format(__VA_ARGS__))
#define FORMATTABLE(T) fmt::is_formattable<T>::value
#include "objects.h"

int main() {
  PrintObjects();
  return 0;
}
