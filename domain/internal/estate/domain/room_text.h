// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_DOMAIN_ROOM_TEXT_H_
#define ESTATE_DOMAIN_ROOM_TEXT_H_

#include <cstddef>

namespace estate::internal {

// The most characters that the text of a valid CRoom takes, as CRoom's own
// ToString writes it: what a house reserves for each of its rooms.
std::size_t MostRoomTextSize() noexcept;

}  // namespace estate::internal

#endif  // ESTATE_DOMAIN_ROOM_TEXT_H_
