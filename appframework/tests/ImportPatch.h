// Redirects one function that this program imports from a DLL, by its entry in the program's import address
// table, for as long as the object lives: tests reach answers of the system that the platform here never
// gives (a result documented for Windows that Wine does not produce).
#pragma once

#include <windows.h>

class ImportPatch {
public:
    // dll: the imported module's name (any case); function: the import's name; replacement: a function of the
    // same signature and calling convention.
    ImportPatch(const char* dll, const char* function, void* replacement);
    ~ImportPatch();
    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;

    // Whether the program imports the function (and calls now go to the replacement).
    bool Active() const { return m_slot != nullptr; }

private:
    void** m_slot = nullptr;
    void* m_original = nullptr;
};
