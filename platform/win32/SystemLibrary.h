#pragma once

#include <windows.h>

namespace fendrel::platform::win32 {

// A function of a system library that the program needs only now and then,
// looked up when first asked for: start-up then maps neither that library nor
// the ones it brings (COM and the shell cost Fendrel.exe about a tenth of its
// start under Wine). The library comes from the system folder only, never
// from the program's own. Null when the library or the function is missing.
FARPROC SystemProcedure(const wchar_t* library, const char* name);

template <typename Function>
Function SystemFunction(const wchar_t* library, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(SystemProcedure(library, name)));
}

}  // namespace fendrel::platform::win32
