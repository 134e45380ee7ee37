#ifndef ESTATE_TESTS_SCOPED_TIME_ZONE_H_
#define ESTATE_TESTS_SCOPED_TIME_ZONE_H_

#include <cstdlib>
#include <ctime>
#include <string>

// Sets the process's time zone (TZ) while in scope, then restores the one
// that was set before, or none.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const std::string& tz) {
    if (const char* old = std::getenv("TZ")) {
      saved_ = old;
      had_ = true;
    }
    setenv("TZ", tz.c_str(), 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (had_) {
      setenv("TZ", saved_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::string saved_;
  bool had_ = false;
};

#endif  // ESTATE_TESTS_SCOPED_TIME_ZONE_H_
