#include "estate/version.h"

namespace estate {

int Version() noexcept { return ESTATE_VERSION; }

}  // namespace estate
