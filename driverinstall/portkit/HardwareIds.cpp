/*
 * Turns a device's multi-string hardware-id buffer into a null-ended pointer array and frees it
 * again. It also answers whether a given id occurs, ignoring case, within any of the strings.
 */
#include "HardwareIds.h"

#include <windows.h>

#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

std::wstring UpperCase(const wchar_t* text)
{
    std::wstring copy = text;
    if (!copy.empty()) CharUpperBuffW(&copy[0], static_cast<DWORD>(copy.size()));
    return copy;
}

}  // namespace

HardwareIdList SplitMultiSz(wchar_t* buffer)
{
    size_t count = 0;
    for (const wchar_t* p = buffer; *p; p += std::wcslen(p) + 1) ++count;

    // Two extra slots: one in front for the buffer, one for the closing null. For "A\0B\0\0",
    // count is 2 and the array is [buffer, A, B, null]; the caller gets the second slot.
    auto array = static_cast<wchar_t**>(std::malloc((count + 2) * sizeof(wchar_t*)));
    if (!array) return nullptr;
    array[0] = buffer;
    size_t i = 1;
    for (wchar_t* p = buffer; *p; p += std::wcslen(p) + 1) array[i++] = p;
    array[i] = nullptr;
    return array + 1;
}

void FreeHardwareIds(HardwareIdList ids)
{
    if (!ids) return;
    // Steps back to the hidden slot that holds the text buffer.
    wchar_t** array = ids - 1;
    std::free(array[0]);
    std::free(array);
}

bool HardwareIdsContain(HardwareIdList ids, const wchar_t* hardwareId)
{
    if (!ids || !hardwareId) return false;
    const std::wstring wanted = UpperCase(hardwareId);
    for (wchar_t** id = ids; *id; ++id) {
        // A substring match, so the wanted id may be only part of a longer id.
        if (UpperCase(*id).find(wanted) != std::wstring::npos) return true;
    }
    return false;
}
