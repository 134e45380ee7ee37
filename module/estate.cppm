// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// The module estate, for `import estate;`: every public name of the
// library's headers, which it includes, with the version macros' values as
// constants. The std::hash and std::formatter specializations come with the
// classes, reachable wherever they are.
module;

#include "estate/core/basic_class.h"
#include "estate/domain/cash_office.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"
#include "estate/errors/exception.h"
#include "estate/version.h"

export module estate;

export using ::CBasicClass;
export using ::CCashOffice;
export using ::CDate;
export using ::CException;
export using ::CHouse;
export using ::CRoom;
export using ::IsLeapYear;
export using ::ReadLocalTime;
export using ::operator<<;
export using ::operator==;
export using ::operator!=;
export using ::operator<;
export using ::operator>;
export using ::operator<=;
export using ::operator>=;

export namespace estate {
using estate::Version;
using estate::VersionString;
// A module carries no macros, so each version macro of estate/version.h
// has a constant of the same value here.
inline constexpr int kVersionMajor = ESTATE_VERSION_MAJOR;
inline constexpr int kVersionMinor = ESTATE_VERSION_MINOR;
inline constexpr int kVersionPatch = ESTATE_VERSION_PATCH;
inline constexpr int kVersion = ESTATE_VERSION;
inline constexpr const char kVersionPrerelease[] = ESTATE_VERSION_PRERELEASE;
inline constexpr const char kVersionString[] = ESTATE_VERSION_STRING;
}  // namespace estate

// The specializations are named here so that none is discarded with the
// declarations of the global module fragment that the module does not use.
static_assert(sizeof(std::hash<CDate>) > 0 && sizeof(std::hash<CRoom>) > 0 &&
              sizeof(std::hash<CCashOffice>) > 0);
#if defined(__cpp_lib_format) && defined(__cpp_concepts)
static_assert(sizeof(std::formatter<CDate, char>) > 0 &&
              sizeof(std::formatter<CRoom, char>) > 0 &&
              sizeof(std::formatter<CCashOffice, char>) > 0 &&
              sizeof(std::formatter<CHouse, char>) > 0 &&
              sizeof(std::formatter<CException, char>) > 0 &&
              sizeof(std::formatter<CBasicClass, char>) > 0);
#endif
