// The stand-in's own control entries (FeedlinkSim.h).
#include <string.h>

#include "FeedlinkSim.h"
#include "LinkSession.h"

using feedsim::LinkSession;
using feedsim::Simulator;

extern "C" {

// Returns 1 when the session's Reload reports success and 0 otherwise.
FLXEXPORT int FLXAPI FeedlinkSimReload(void)
{
    return LinkSession::Get().Reload() ? 1 : 0;
}

// Copies the last error into text, cut to size-1 bytes and always ended with a NUL, and returns
// the error's full length. A caller can first pass a null buffer or a size of 0 to learn how much
// room it needs. For example, a 30-character error with size 10 copies 9 characters and returns
// 30.
FLXEXPORT int FLXAPI FeedlinkSimLastError(char* text, int size)
{
    std::string error = LinkSession::Get().LastError();
    if (text == nullptr || size <= 0) return (int)error.size();
    // Keeps one byte for the terminator.
    size_t n = error.size() < (size_t)size - 1 ? error.size() : (size_t)size - 1;
    memcpy(text, error.data(), n);
    text[n] = '\0';
    return (int)error.size();
}

FLXEXPORT int FLXAPI FeedlinkSimCallCount(const char* operation)
{
    return LinkSession::Get().Calls(operation);
}

// Uses the same buffer contract as FeedlinkSimLastError, applied to the call log.
FLXEXPORT int FLXAPI FeedlinkSimCallLog(char* text, int size)
{
    std::string log = LinkSession::Get().CallLog();
    if (text == nullptr || size <= 0) return (int)log.size();
    size_t n = log.size() < (size_t)size - 1 ? log.size() : (size_t)size - 1;
    memcpy(text, log.data(), n);
    text[n] = '\0';
    return (int)log.size();
}

FLXEXPORT void FLXAPI FeedlinkSimClearCallLog(void)
{
    LinkSession::Get().ClearCallLog();
}

// When values is not null, fills it with the last clip's fields in the order x, y, width, height,
// side, imageType, a, b. Returns the clip's valid flag, so a null values reads only the flag.
FLXEXPORT int FLXAPI FeedlinkSimLastClip(int values[8])
{
    return LinkSession::Get().Inspect([&](Simulator& s) {
        const feedsim::ClipCall& c = s.LastClip();
        if (values != nullptr) {
            int v[8] = {c.x, c.y, c.width, c.height, c.side, c.imageType, c.a, c.b};
            memcpy(values, v, sizeof v);
        }
        return c.valid;
    });
}

FLXEXPORT int FLXAPI FeedlinkSimSheetsInBed(void)
{
    return LinkSession::Get().Inspect([](Simulator& s) { return s.SheetsInBed(); });
}

FLXEXPORT int FLXAPI FeedlinkSimSheetsStacked(int stacker)
{
    return LinkSession::Get().Inspect([&](Simulator& s) { return s.SheetsStacked(stacker); });
}

FLXEXPORT int FLXAPI FeedlinkSimImagesDrawn(void)
{
    return LinkSession::Get().Inspect([](Simulator& s) { return (int)s.CachedImages(); });
}

}  // extern "C"
