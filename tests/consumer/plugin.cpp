// A shared library of the consumer's own that uses the library.
#include <string>

#include "estate/domain/room.h"

std::string PluginRoomText() { return CRoom(7, 8).ToString(); }
