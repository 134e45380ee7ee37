// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/core/basic_class.h"

#include <ostream>

CBasicClass::~CBasicClass() = default;

std::ostream& operator<<(std::ostream& os, const CBasicClass& object) {
  return os << object.ToString();
}
