// Stands in for the web browser in the help tests: appends its working folder and its parameters (the
// command line after its own name) as one line to the file named by TRUL_HELP_RECORD.
#include <windows.h>

#include <cstdio>
#include <cstring>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    char record[MAX_PATH] = {};
    DWORD length = GetEnvironmentVariableA("TRUL_HELP_RECORD", record, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return 2;
    const char* line = GetCommandLineA();
    // Skip the program's own name, quoted or not, and the blank after it.
    if (*line == '"') {
        const char* end = std::strchr(line + 1, '"');
        line = end != nullptr ? end + 1 : line + std::strlen(line);
    } else {
        while (*line != '\0' && *line != ' ') ++line;
    }
    if (*line == ' ') ++line;
    char folder[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, folder);
    FILE* file = std::fopen(record, "ab");
    if (file == nullptr) return 3;
    std::fprintf(file, "%s|%s\n", folder, line);
    std::fclose(file);
    return 0;
}
