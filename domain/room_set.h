#ifndef ESTATE_DOMAIN_ROOM_SET_H_
#define ESTATE_DOMAIN_ROOM_SET_H_

#include <list>

#include "estate/domain/export.h"
#include "estate/domain/room.h"

namespace estate::internal {

// The house's checks over whole sequences of rooms, in O(n log n) time with
// scratch space that lives only during the call. Rooms count as equal as
// CRoom::Equals has it: same number and same area. Internal to the library.

// Returns true iff every room is valid and no two rooms are equal.
ESTATE_DOMAIN_EXPORT bool AreValidAndDistinct(const std::list<CRoom>& rooms);

// Returns true iff every room of wanted equals some room of rooms.
ESTATE_DOMAIN_EXPORT bool ContainsAll(const std::list<CRoom>& rooms,
                                      const std::list<CRoom>& wanted);

}  // namespace estate::internal

#endif  // ESTATE_DOMAIN_ROOM_SET_H_
