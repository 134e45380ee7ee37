#include "core/render.h"

std::string DebugHeader(const std::string& strClassName) {
  return "DEBUG info for '" + strClassName + "'\n";
}
