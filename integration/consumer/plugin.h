// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef CONSUMER_PLUGIN_H_
#define CONSUMER_PLUGIN_H_

// The consumer's shared library, which links the library as the program
// does. Objects made on one side are handed to the other, which must know
// them for the library's classes. Built without a shared library of its own
// (pkg-config), these are compiled into the program.
#include <memory>
#include <string>

#include "estate/core/basic_class.h"
#include "estate/errors/exception.h"

// On Windows the shared library exports these functions, and only these.
#if defined(_WIN32) && defined(consumer_plugin_EXPORTS)
#define CONSUMER_PLUGIN_API __declspec(dllexport)
#else
#define CONSUMER_PLUGIN_API
#endif

CONSUMER_PLUGIN_API std::string PluginRoomText();

// A house of the shared library's making: founded on 27.12.1978, with the
// cash office no. 10 of 20 square feet and 1 cash desk.
CONSUMER_PLUGIN_API std::unique_ptr<CBasicClass> PluginHouse();

// Whether a house of the shared library's takes *pObject by Assign and then
// IsEqual holds for it.
CONSUMER_PLUGIN_API bool PluginTakesHouse(const CBasicClass* pObject);

// An error object of the shared library's making, "plugin", of pSource.
CONSUMER_PLUGIN_API std::unique_ptr<CException> PluginError(
    const CBasicClass* pSource);

// The text of an object, rendered by the shared library's code.
CONSUMER_PLUGIN_API std::string PluginText(const CBasicClass& object);

// Whether 29.02.nYear is a valid date, as the shared library judges it.
CONSUMER_PLUGIN_API bool PluginTakesLeapDay(unsigned nYear);

// The text of a date that the shared library reads from the clock.
CONSUMER_PLUGIN_API std::string PluginClockDate();

#endif  // CONSUMER_PLUGIN_H_
