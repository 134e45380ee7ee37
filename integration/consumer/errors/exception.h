// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef CONSUMER_ERRORS_EXCEPTION_H_
#define CONSUMER_ERRORS_EXCEPTION_H_

// The consumer's own error header, named like the library's.
inline const char* ConsumerErrorName() { return "consumer error"; }

#endif  // CONSUMER_ERRORS_EXCEPTION_H_
