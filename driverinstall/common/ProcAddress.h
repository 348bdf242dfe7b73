// Typed GetProcAddress: a run-time entry point as the function pointer type the caller declares.
#pragma once

#include <windows.h>

template <typename Fn>
Fn ProcAddress(HMODULE module, const char* name)
{
    // Through a generic function pointer, so that the cast does not change a function's type directly.
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}
