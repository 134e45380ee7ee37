// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#include "estate/core/render.h"

#include <locale>
#include <new>

namespace estate::internal {

std::ostringstream OpenTextStream() {
  std::ostringstream os;
  os.imbue(std::locale::classic());
  return os;
}

std::string TakeText(const std::ostringstream& os) {
  // The standard libraries differ in what a failed allocation inside a
  // string stream becomes (a set badbit, or std::ios_base::failure when
  // badbit is in the exception mask), so the mask stays empty and the
  // failure is reported here, the same on every library.
  if (os.bad()) {
    throw std::bad_alloc();
  }
  return os.str();
}

std::string DebugHeader(const std::string& strClassName) {
  return "DEBUG info for '" + strClassName + "'\n";
}

}  // namespace estate::internal
