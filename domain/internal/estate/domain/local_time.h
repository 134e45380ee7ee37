// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_DOMAIN_LOCAL_TIME_H_
#define ESTATE_DOMAIN_LOCAL_TIME_H_

#include <ctime>

namespace estate::internal {

// Stores the local date and time of the clock reading `reading` in the six
// parts, the month counted from 1 and the year in full, as the time-zone
// setting in force now has it, a leap second (second 60) as second 59; or 0
// in all six when the reading is the clock's failure value, (std::time_t)-1,
// cannot be converted, or falls before year 0.
// ReadLocalTime is this conversion applied to the clock.
void ConvertClockReading(std::time_t reading, unsigned* pDay, unsigned* pMonth,
                         unsigned* pYear, unsigned* pHour, unsigned* pMinute,
                         unsigned* pSecond) noexcept;

}  // namespace estate::internal

#endif  // ESTATE_DOMAIN_LOCAL_TIME_H_
