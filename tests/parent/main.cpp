// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// The parent's own program: exits with 1 when the library's date is not
// rendered as expected.
#ifdef PARENT_WITH_ESTATE
#include "estate/domain/date.h"

int main() {
  return CDate(27, 12, 1978, 0, 0, 0).ToString() == "27.12.1978 - 00:00:00" ? 0
                                                                            : 1;
}
#else
int main() { return 0; }
#endif
