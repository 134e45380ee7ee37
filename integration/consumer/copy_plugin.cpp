// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// A plugin that links the library and makes error objects for the program
// that loads it. Built twice, as two plugins: linked with the static
// library, each holds a copy of the library of its own.
#include "estate/core/basic_class.h"
#include "estate/errors/exception.h"

// Returns a new error object with the message and the source given, which
// the caller owns.
extern "C" CBasicClass* CopyPluginError(const char* pMessage,
                                        const CBasicClass* pSource) {
  return new CException(pMessage, pSource);
}

// Makes *pError, an error object of this plugin's making, an error object of
// pSource, with the same message.
extern "C" void CopyPluginRedirect(CBasicClass* pError,
                                   const CBasicClass* pSource) {
  auto& error = dynamic_cast<CException&>(*pError);
  error = CException(error.GetError(), pSource);
}
