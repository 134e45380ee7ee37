#ifndef ESTATE_CORE_RENDER_H_
#define ESTATE_CORE_RENDER_H_

#include <sstream>
#include <string>

// Returns a fresh, empty text stream with default formatting. Unlike a plain
// stream, it lets a failed allocation (std::bad_alloc) reach the caller
// instead of cutting the text short.
std::ostringstream OpenTextStream();

// Returns the first line of every debug dump: "DEBUG info for 'NAME'" and a
// line end.
std::string DebugHeader(const std::string& strClassName);

#endif  // ESTATE_CORE_RENDER_H_
