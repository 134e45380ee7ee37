// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// A house with one room, written out; exits with 1 when the text is not the
// one expected.
#include <iostream>
#include <string>

#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"

int main() {
  CHouse house(CDate(27, 12, 1978, 0, 0, 0));
  house.Insert(CRoom(10, 20));
  const std::string text = house.ToString();
  std::cout << text;
  return text == "The house was founded on 27.12.1978 - 00:00:00 and "
                 "consists of 1 rooms: \n"
                 "   Room no. 10 covers an area of 20 square feet.\n\n"
             ? 0
             : 1;
}
