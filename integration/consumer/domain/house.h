// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef CONSUMER_DOMAIN_HOUSE_H_
#define CONSUMER_DOMAIN_HOUSE_H_

#include "domain/date.h"

// The consumer's own house, named like the library's header.
struct ConsumerHouse {
  ConsumerDate built;
};

#endif  // CONSUMER_DOMAIN_HOUSE_H_
