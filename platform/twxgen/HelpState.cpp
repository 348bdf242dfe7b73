// The help id, help component and main module name of the process.
#include "TwxGen.h"

#include "TextCopy.h"

#include <mutex>
#include <string>

namespace {

// One mutex guards all four values, and each function holds it for its whole body.
struct HelpState {
    std::mutex lock;
    int helpId = 0;
    std::string component;
    std::string moduleName;
    bool hasModuleName = false;
};

HelpState& State()
{
    // Built on first use; C++ makes this first construction thread-safe.
    static HelpState state;
    return state;
}

}  // namespace

extern "C" int GenGetHelpId(void)
{
    std::lock_guard<std::mutex> guard(State().lock);
    return State().helpId;
}

extern "C" int GenSetHelpId(int id)
{
    std::lock_guard<std::mutex> guard(State().lock);
    int previous = State().helpId;
    State().helpId = id;
    return previous;
}

extern "C" int GenGetHelpId_Component(char* component, unsigned size)
{
    std::lock_guard<std::mutex> guard(State().lock);
    twxgen::CopyText(State().component, component, size);
    return State().helpId;
}

extern "C" int GenSetHelpId_Component(const char* helpFile, int id, char* buffer, unsigned size)
{
    std::lock_guard<std::mutex> guard(State().lock);
    // The old component is copied out before it is replaced. The result is the id from before the
    // call, even when id is 0 and the id stays.
    twxgen::CopyText(State().component, buffer, size);
    int previous = State().helpId;
    State().component = helpFile != nullptr ? helpFile : "";
    // An id of 0 keeps the current help id.
    if (id != 0) State().helpId = id;
    return previous;
}

extern "C" const char* GenGetMainAppModuleName(void)
{
    std::lock_guard<std::mutex> guard(State().lock);
    return State().hasModuleName ? State().moduleName.c_str() : nullptr;
}

extern "C" void GenSetMainAppModuleName(const char* name)
{
    std::lock_guard<std::mutex> guard(State().lock);
    // An empty name counts as none, so the getter then returns null.
    State().hasModuleName = name != nullptr && *name != '\0';
    State().moduleName = State().hasModuleName ? name : "";
}
