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
// in one passes the type tests of another. Where the compiler can, the
// static library's own sources (ESTATE_EXPORT_TYPES_ONLY) leave the API
// without a visibility of its own, and the build gives its classes' type
// information default visibility and every function hidden visibility, so
// that the library's calls to its own functions bind inside the shared
// library that links it.
#if defined(_WIN32) || defined(__CYGWIN__)
#if defined(ESTATE_STATIC)
#define ESTATE_EXPORT
#elif defined(ESTATE_BUILDING)
#define ESTATE_EXPORT __declspec(dllexport)
#else
#define ESTATE_EXPORT __declspec(dllimport)
#endif
#elif defined(ESTATE_EXPORT_TYPES_ONLY)
#define ESTATE_EXPORT
#else
#define ESTATE_EXPORT __attribute__((visibility("default")))
#endif

#endif  // ESTATE_CORE_EXPORT_H_
