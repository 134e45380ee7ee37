// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Loads the two plugins named by its arguments with dlopen, each of which
// may hold a copy of the library of its own, and chains their error
// objects: through both to a room of its own, and in a circle through both.
// The program uses rooms alone, so that it holds and exports no error
// class of its own to unite the two copies. Exits with 1 when a chain is
// not judged and rendered as in one copy.
#include <dlfcn.h>

#include <iostream>
#include <memory>
#include <string>

#include "estate/core/basic_class.h"
#include "estate/domain/room.h"

namespace {

// The functions of one loaded plugin (copy_plugin.cpp).
struct Plugin {
  CBasicClass* (*pMakeError)(const char*, const CBasicClass*);
  void (*pRedirect)(CBasicClass*, const CBasicClass*);
};

// Loads the plugin at pPath, which stays loaded; false when it or one of
// its functions cannot be found.
bool Load(const char* pPath, Plugin* pPlugin) {
  void* pHandle = dlopen(pPath, RTLD_NOW);
  if (pHandle == nullptr) {
    std::cout << "cannot load " << pPath << ": " << dlerror() << "\n";
    return false;
  }
  // POSIX gives a function's address as an object pointer.
  // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast)
  pPlugin->pMakeError = reinterpret_cast<decltype(pPlugin->pMakeError)>(
      dlsym(pHandle, "CopyPluginError"));
  pPlugin->pRedirect = reinterpret_cast<decltype(pPlugin->pRedirect)>(
      dlsym(pHandle, "CopyPluginRedirect"));
  // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
  return pPlugin->pMakeError != nullptr && pPlugin->pRedirect != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  Plugin a{};
  Plugin b{};
  if (argc != 3 || !Load(argv[1], &a) || !Load(argv[2], &b)) {
    return 1;
  }
  const CRoom room(7, 8);
  const std::unique_ptr<CBasicClass> pInB(b.pMakeError("in B", &room));
  const std::unique_ptr<CBasicClass> pInA(a.pMakeError("in A", pInB.get()));
  const std::string strChain = pInA->ToString();

  // A's error object of B's, and B's of A's.
  const std::unique_ptr<CBasicClass> pCircleB(b.pMakeError("B", &room));
  const std::unique_ptr<CBasicClass> pCircleA(
      a.pMakeError("A", pCircleB.get()));
  b.pRedirect(pCircleB.get(), pCircleA.get());
  const std::string strCircle = pCircleA->ToString() + pCircleB->ToString();

  std::cout << "a chain through both: " << pInA->IsValid() << "\n"
            << strChain << "a circle through both: " << pCircleA->IsValid()
            << pCircleB->IsValid() << " [" << strCircle << "]\n";
  return pInA->IsValid() &&
                 strChain ==
                     "Exception in A thrown.\nException in B thrown.\n" +
                         room.ToString() &&
                 !pCircleA->IsValid() && !pCircleB->IsValid() &&
                 strCircle.empty()
             ? 0
             : 1;
}
