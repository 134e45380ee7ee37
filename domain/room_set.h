#ifndef ESTATE_DOMAIN_ROOM_SET_H_
#define ESTATE_DOMAIN_ROOM_SET_H_

#include <list>

#include "domain/room.h"

// The house's checks over whole sequences of rooms, in O(n log n) time with
// scratch space that lives only during the call. Rooms count as equal as
// CRoom::Equals has it: same number and same area. Internal to the library.

// Returns true iff every room is valid and no two rooms are equal.
bool AreValidAndDistinct(const std::list<CRoom>& rooms);

// Returns true iff every room of wanted equals some room of rooms.
bool ContainsAll(const std::list<CRoom>& rooms, const std::list<CRoom>& wanted);

#endif  // ESTATE_DOMAIN_ROOM_SET_H_
