// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_CORE_RENDER_H_
#define ESTATE_CORE_RENDER_H_

#include <sstream>
#include <string>

namespace estate::internal {

// Returns a fresh, empty text stream with default formatting in the classic
// locale: plain decimal digits whatever locale the program has made global.
std::ostringstream OpenTextStream();

// Returns the text written into os. Throws std::bad_alloc when a write into
// os failed, which for a string stream means that an allocation failed:
// a text is never returned cut short.
std::string TakeText(const std::ostringstream& os);

// Returns the first line of every debug dump: "DEBUG info for 'NAME'" and a
// line end.
std::string DebugHeader(const std::string& strClassName);

}  // namespace estate::internal

#endif  // ESTATE_CORE_RENDER_H_
