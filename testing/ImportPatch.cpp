/*
 * Redirects each import slot of one named function from one DLL in the main executable to a
 * replacement, and writes the saved addresses back on destruction. Calls made from other modules
 * are not affected.
 */
#include "ImportPatch.h"

#include <string.h>

namespace {

void SetSlot(void** slot, void* value)
{
    DWORD protection = 0;
    // The slot may lie in a read-only page. If the protection cannot be changed, the slot keeps
    // its value.
    if (!::VirtualProtect(slot, sizeof(void*), PAGE_READWRITE, &protection)) return;
    *slot = value;
    ::VirtualProtect(slot, sizeof(void*), protection, &protection);
}

}  // namespace

ImportPatch::ImportPatch(const char* dll, const char* function, void* replacement)
{
    auto* base = reinterpret_cast<BYTE*>(::GetModuleHandleA(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) return;
    for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         entry->Name != 0; ++entry) {
        if (_stricmp(reinterpret_cast<const char*>(base + entry->Name), dll) != 0) continue;
        const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(
            base + (entry->OriginalFirstThunk != 0 ? entry->OriginalFirstThunk : entry->FirstThunk));
        auto* addresses = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++addresses) {
            // An import by ordinal carries no name and cannot match the case-sensitive comparison
            // below.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (strcmp(reinterpret_cast<const char*>(byName->Name), function) != 0) continue;
            // Every import of the function is redirected: a program may import one DLL in several blocks.
            void** slot = reinterpret_cast<void**>(&addresses->u1.Function);
            m_slots.push_back(slot);
            m_originals.push_back(*slot);
            SetSlot(slot, replacement);
        }
    }
}

ImportPatch::~ImportPatch()
{
    for (size_t i = 0; i < m_slots.size(); ++i) SetSlot(m_slots[i], m_originals[i]);
}
