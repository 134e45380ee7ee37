// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef CONSUMER_DOMAIN_DATE_H_
#define CONSUMER_DOMAIN_DATE_H_

// The consumer's own date, in a folder named like the library's: a library
// header that included "domain/date.h" would find this file and no CDate.
struct ConsumerDate {
  int nYear;
};

#endif  // CONSUMER_DOMAIN_DATE_H_
