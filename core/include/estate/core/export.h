// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

#ifndef ESTATE_CORE_EXPORT_H_
#define ESTATE_CORE_EXPORT_H_

// ESTATE_EXPORT marks the library's public API, the only names a shared
// build exports. A static build, and every program that uses one, defines
// ESTATE_STATIC; the library's own sources define ESTATE_BUILDING.
// Outside Windows the API has default visibility in a static build too, the
// rest of the library staying hidden: a program and the shared libraries
// that each link the static library then hold one type information of each
// class between them, which libc++ compares by address, so an object made
// in one passes the type tests of another.
#if defined(_WIN32) || defined(__CYGWIN__)
#if defined(ESTATE_STATIC)
#define ESTATE_EXPORT
#elif defined(ESTATE_BUILDING)
#define ESTATE_EXPORT __declspec(dllexport)
#else
#define ESTATE_EXPORT __declspec(dllimport)
#endif
#else
#define ESTATE_EXPORT __attribute__((visibility("default")))
#endif

#endif  // ESTATE_CORE_EXPORT_H_
