// A library without an ExitGate export: the chain passes it over.
extern "C" __declspec(dllexport) int __cdecl NotAGate()
{
    return 0;
}
