#include "estate/domain/room_set.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace estate::internal {
namespace {

// A room's identity under CRoom::Equals.
using RoomKey = std::pair<int, int>;

RoomKey KeyOf(const CRoom& room) {
  return {room.GetNumberOfRoom(), room.GetArea()};
}

std::vector<RoomKey> SortedKeys(const std::list<CRoom>& rooms) {
  std::vector<RoomKey> keys;
  keys.reserve(rooms.size());
  for (const CRoom& room : rooms) {
    keys.push_back(KeyOf(room));
  }
  // A merge sort: the house's usual insertion order (numbers running through
  // their range for each area) drives the introsort of std::sort to several
  // times its usual cost for a few thousand rooms.
  std::stable_sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace

bool AreValidAndDistinct(const std::list<CRoom>& rooms) {
  if (!std::all_of(rooms.begin(), rooms.end(),
                   [](const CRoom& room) { return room.IsValid(); })) {
    return false;
  }
  const std::vector<RoomKey> keys = SortedKeys(rooms);
  return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
}

bool ContainsAll(const std::list<CRoom>& rooms,
                 const std::list<CRoom>& wanted) {
  if (wanted.empty()) {
    return true;
  }
  // Both sides sorted, a room wanted twice counted once: one merge-like pass.
  std::vector<RoomKey> wantedKeys = SortedKeys(wanted);
  wantedKeys.erase(std::unique(wantedKeys.begin(), wantedKeys.end()),
                   wantedKeys.end());
  const std::vector<RoomKey> keys = SortedKeys(rooms);
  return std::includes(keys.begin(), keys.end(), wantedKeys.begin(),
                       wantedKeys.end());
}

}  // namespace estate::internal
