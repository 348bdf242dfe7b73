// CString::LoadString: a string resource of the current resource module.
#include "CString.h"
#include "ModuleState.h"

#undef LoadString

int CString::LoadString(unsigned int id)
{
    // String resources are stored as counted UTF-16 texts in blocks of 16.
    HINSTANCE module = AfxGetResourceHandle();
    // The block number is id / 16 + 1. Example: id 35 lies in block 3, at index 3 inside it.
    HRSRC block = ::FindResourceA(module, MAKEINTRESOURCEA((id >> 4) + 1), RT_STRING);
    if (block == nullptr) return 0;
    HGLOBAL loaded = ::LoadResource(module, block);
    const WCHAR* data = loaded != nullptr ? static_cast<const WCHAR*>(::LockResource(loaded)) : nullptr;
    DWORD size = ::SizeofResource(module, block) / sizeof(WCHAR);
    if (data == nullptr) return 0;
    DWORD offset = 0;
    for (unsigned int i = 0; i < (id & 15); ++i) {
        if (offset >= size) return 0;
        // Each entry is a length word followed by that many characters, so skipping one advances
        // by 1 + length.
        offset += 1 + data[offset];
    }
    if (offset >= size) return 0;
    DWORD length = data[offset];
    // An empty entry counts as missing, so the text stays unchanged.
    if (length == 0 || offset + 1 + length > size) return 0;
    int bytes =
        ::WideCharToMultiByte(CP_ACP, 0, data + offset + 1, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return 0;
    // The first conversion only measured the size; the second writes into the buffer.
    char* buffer = GetBuffer(bytes);
    ::WideCharToMultiByte(CP_ACP, 0, data + offset + 1, static_cast<int>(length), buffer, bytes, nullptr, nullptr);
    ReleaseBuffer(bytes);
    return 1;
}
