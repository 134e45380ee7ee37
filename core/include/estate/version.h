// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_VERSION_H_
#define ESTATE_VERSION_H_

/// \file
/// The library's version, the one place it is written: the build reads it
/// from here for the shared library's SONAME, the CMake package and
/// estate.pc.

#include "estate/core/export.h"

// Macros, not constants: a program tests them in #if, and the build reads
// them from this file.
// NOLINTBEGIN(cppcoreguidelines-macro-usage)

/// The major version: it changes when a program built against the library
/// must be built again (and with it the shared library's SONAME).
#define ESTATE_VERSION_MAJOR 1
/// The minor version: it changes when the library gains something.
#define ESTATE_VERSION_MINOR 2
/// The patch version: it changes for a release that only mends.
#define ESTATE_VERSION_PATCH 3
/// What follows the numbers in ESTATE_VERSION_STRING: "" in a release, and
/// between two releases a SemVer pre-release, "-dev", while the numbers
/// already name the release in development. The sources of a release are
/// those of its commit alone; any later change is of the next version.
#define ESTATE_VERSION_PRERELEASE "-dev"
/// The version as one number, major * 10000 + minor * 100 + patch, for
/// comparisons such as `#if ESTATE_VERSION >= 10100`. It leaves out the
/// pre-release: a development tree of 1.2.0 has the number of 1.2.0.
#define ESTATE_VERSION                                         \
  (ESTATE_VERSION_MAJOR * 10000 + ESTATE_VERSION_MINOR * 100 + \
   ESTATE_VERSION_PATCH)
/// The version as text, "major.minor.patch" and the pre-release, if any:
/// "1.2.0-dev", or "1.2.0" in the release.
#define ESTATE_VERSION_STRING                                              \
  ESTATE_VERSION_TEXT_(ESTATE_VERSION_MAJOR)                               \
  "." ESTATE_VERSION_TEXT_(ESTATE_VERSION_MINOR) "." ESTATE_VERSION_TEXT_( \
      ESTATE_VERSION_PATCH) ESTATE_VERSION_PRERELEASE
/// The text of a number macro's value, for ESTATE_VERSION_STRING.
#define ESTATE_VERSION_TEXT_(number) ESTATE_VERSION_QUOTE_(number)
/// The text of its argument as written, for ESTATE_VERSION_TEXT_.
#define ESTATE_VERSION_QUOTE_(text) #text

// NOLINTEND(cppcoreguidelines-macro-usage)

/// The library's own names that are not classes of its object protocol.
/// Its functions here may be called from any thread at any time.
namespace estate {

/// Returns the ESTATE_VERSION that the library was built with, which may
/// differ from the one of the header a program was compiled against when it
/// loads another build of the shared library.
[[nodiscard]] ESTATE_EXPORT int Version() noexcept;

/// Returns the ESTATE_VERSION_STRING that the library was built with, with
/// its pre-release: it tells a development build from the release.
[[nodiscard]] ESTATE_EXPORT const char* VersionString() noexcept;

}  // namespace estate

#endif  // ESTATE_VERSION_H_
