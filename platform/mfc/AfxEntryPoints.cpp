// The entry point this layer gives a program: the framework's start-up and message loop.
#include "CWinApp.h"

extern "C" int WINAPI WinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow)
{
    return AfxWinMain(instance, prevInstance, cmdLine, cmdShow);
}
