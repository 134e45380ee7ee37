// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_TESTS_SCOPED_TIME_ZONE_H_
#define ESTATE_TESTS_SCOPED_TIME_ZONE_H_

// Time zones are written in the POSIX form, "name offset [dst-name]", with
// the offset west of UTC: the only form that both glibc and the Windows C
// runtime read, and read alike. Windows misreads a zone name such as
// "Europe/Berlin" as UTC with daylight saving time.

#include <cstdlib>
#include <ctime>
#include <string>

#include "tests/clock_reading.h"

// Sets TZ in the process's environment to `tz`, or removes it when `tz` is
// null, and tells the C library nothing.
inline void PutTimeZoneSetting(const char* tz) {
#ifdef _WIN32
  _putenv_s("TZ", tz != nullptr ? tz : "");  // an empty value removes it
#else
  if (tz != nullptr) {
    setenv("TZ", tz, 1);
  } else {
    unsetenv("TZ");
  }
#endif
}

// Sets the process's time zone (TZ) while in scope, then restores the one
// that was set before, or none.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const std::string& tz) {
    if (const char* old = std::getenv("TZ")) {
      saved_ = old;
      had_ = true;
    }
    PutTimeZoneSetting(tz.c_str());
    ReadTimeZoneSetting();
  }
  ~ScopedTimeZone() {
    PutTimeZoneSetting(had_ ? saved_.c_str() : nullptr);
    ReadTimeZoneSetting();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::string saved_;
  bool had_ = false;
};

#endif  // ESTATE_TESTS_SCOPED_TIME_ZONE_H_
