// Redirects one function that this program imports from a DLL, by its entries in the program's import address
// table, for as long as the object lives: tests see or change what the code under test asks of the system
// (a pause, a timer, a dialog) and reach answers that the platform here never gives.
#pragma once

#include <windows.h>

#include <vector>

class ImportPatch {
public:
    // dll: the imported module's name (any case); function: the import's name; replacement: a function of the
    // same signature and calling convention.
    ImportPatch(const char* dll, const char* function, void* replacement);
    ~ImportPatch();
    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;

    // Whether the program imports the function (and calls now go to the replacement).
    bool Active() const { return !m_slots.empty(); }

private:
    std::vector<void**> m_slots;
    std::vector<void*> m_originals;
};
