#ifndef ESTATE_CORE_RENDER_H_
#define ESTATE_CORE_RENDER_H_

#include <string>

// Returns the first line of every debug dump: "DEBUG info for 'NAME'" and a
// line end.
std::string DebugHeader(const std::string& strClassName);

#endif  // ESTATE_CORE_RENDER_H_
