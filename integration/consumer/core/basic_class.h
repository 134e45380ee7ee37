// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef CONSUMER_CORE_BASIC_CLASS_H_
#define CONSUMER_CORE_BASIC_CLASS_H_

// The consumer's own header, named like one of the library's: the library's
// headers must never pick it up in place of their own.
inline const char* ConsumerCoreName() { return "consumer core"; }

#endif  // CONSUMER_CORE_BASIC_CLASS_H_
