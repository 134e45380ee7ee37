#include "core/render.h"

std::ostringstream OpenTextStream() {
  std::ostringstream os;
  os.exceptions(std::ios::badbit);
  return os;
}

std::string DebugHeader(const std::string& strClassName) {
  return "DEBUG info for '" + strClassName + "'\n";
}
