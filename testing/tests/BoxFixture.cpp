// A program that asks one question in a plain message box and two in a row when started with "twice";
// its exit code is the last answer.
#include <windows.h>

#include <cstring>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR cmdLine, int)
{
    int answer = MessageBoxA(nullptr, "Out of process?", "Fixture", MB_YESNO | MB_ICONQUESTION);
    if (cmdLine != nullptr && std::strstr(cmdLine, "twice") != nullptr)
        answer = MessageBoxA(nullptr, "Again?", "Fixture", MB_OKCANCEL | MB_ICONHAND);
    return answer;
}
