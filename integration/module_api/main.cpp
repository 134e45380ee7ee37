// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Fails unless `import estate;` gives every operator that the public
// headers give and no other; the names of the API's list are checked
// when the two sides compile.
#include <iostream>
#include <sstream>
#include <string>

std::string HeadersApi();
std::string ModuleApi();

int main() {
  const std::string headers = HeadersApi();
  const std::string module = ModuleApi();
  if (headers.find(" 1\n") == std::string::npos) {
    std::cout << "the headers give no operator: nothing was compared\n";
    return 1;
  }
  std::istringstream from_headers(headers);
  std::istringstream from_module(module);
  std::string expected;
  std::string got;
  int differences = 0;
  while (std::getline(from_headers, expected)) {
    std::getline(from_module, got);
    if (got != expected) {
      std::cout << "the headers give \"" << expected << "\", import estate; \""
                << got << "\"\n";
      ++differences;
    }
  }
  std::cout << headers;
  return differences == 0 ? 0 : 1;
}
