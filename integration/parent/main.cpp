// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// The parent's own program: exits with 1 when the library's date is not
// rendered as expected. It includes the library's header, or imports the
// module (PARENT_IMPORTS_ESTATE).
#ifdef PARENT_WITH_ESTATE
#ifdef PARENT_IMPORTS_ESTATE
#include <string>
import estate;
#else
#include "estate/domain/date.h"
#endif

int main() {
  return CDate(27, 12, 1978, 0, 0, 0).ToString() == "27.12.1978 - 00:00:00" ? 0
                                                                            : 1;
}
#else
int main() { return 0; }
#endif
