// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/core/basic_class.h"

CBasicClass::~CBasicClass() = default;
