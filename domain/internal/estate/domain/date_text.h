// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_DOMAIN_DATE_TEXT_H_
#define ESTATE_DOMAIN_DATE_TEXT_H_

#include "estate/core/render.h"
#include "estate/domain/date.h"

namespace estate::internal {

// Returns render(parts...) for the parts of date's text: nothing ("") when
// the date's IsValid says it is invalid. CDate's ToString renders them
// alone, and a house writes them into its own text without a string of the
// date's.
template <typename Render>
auto WithDateTextParts(const CDate& date, const Render& render) {
  if (!date.IsValid()) {
    return render("");
  }
  return render(TwoDigits{date.GetDay()}, '.', TwoDigits{date.GetMonth()}, '.',
                date.GetYear(), " - ", TwoDigits{date.GetHour()}, ':',
                TwoDigits{date.GetMinute()}, ':', TwoDigits{date.GetSecond()});
}

}  // namespace estate::internal

#endif  // ESTATE_DOMAIN_DATE_TEXT_H_
