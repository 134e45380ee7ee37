// Uses the installed library as any other project would; exits with 1 when a
// text is not the one expected.
#include <iostream>
#include <string>

#include "domain/cash_office.h"
#include "domain/date.h"
#include "domain/house.h"

int main() {
  CHouse house(CDate(27, 12, 1978, 0, 0, 0));
  house.Insert(CCashOffice(10, 20, 1));
  const std::string expected =
      "The house was founded on 27.12.1978 - 00:00:00 and consists of 1 "
      "rooms: \n"
      "   Room no. 10 covers an area of 20 square feet.\n"
      "\n";
  const std::string text = house.ToString();
  std::cout << text;
  return text == expected ? 0 : 1;
}
