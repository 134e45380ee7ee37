// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Throws and catches the library's error object. It names the object it
// concerns and renders that object's text after its own line, so the object
// must outlive every use of the error's text, also across the throw.
#include <exception>
#include <iostream>

#include "estate/core/basic_class.h"
#include "estate/domain/date.h"
#include "estate/domain/house.h"
#include "estate/domain/room.h"
#include "estate/errors/exception.h"

int main() {
  // The source lives in the enclosing scope, beyond the handlers.
  CHouse house(CDate(27, 12, 1978, 0, 0, 0));
  house.Insert(CRoom(1, 30));

  try {
    throw CException("house is full", &house);
  } catch (const CException& error) {
    std::cout << error.ToString();
  }

  // A CException is a CBasicClass, and no std::exception.
  try {
    throw CException("caught as the base", &house);
  } catch (const std::exception&) {
    std::cout << "never reached\n";
  } catch (const CBasicClass& error) {
    std::cout << error.GetClassName() << ": " << error.ToString();
  }

  // Without a source an error object is invalid: its text is empty.
  const CException orphan("no source", nullptr);
  std::cout << "orphan text: \"" << orphan.ToString() << "\"\n";
  return 0;
}
