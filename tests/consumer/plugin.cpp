// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// A shared library of the consumer's own that uses the library. On Windows
// it exports its one function, and only that.
#include <string>

#include "estate/domain/room.h"

#ifdef _WIN32
#define CONSUMER_PLUGIN_API __declspec(dllexport)
#else
#define CONSUMER_PLUGIN_API
#endif

CONSUMER_PLUGIN_API std::string PluginRoomText() {
  return CRoom(7, 8).ToString();
}
