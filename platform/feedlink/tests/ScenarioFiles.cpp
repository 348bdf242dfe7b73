/*
 * Implements the test helpers: scenario text is written to files in a temporary folder kept per
 * process, FEEDLINK_SCENARIO_VARIABLE is set to name the file, and the link is reloaded. The
 * selection helpers replay the program's call sequences for the 7700x, Orbital and TWAIN families
 * through the exports, each turning the link's answers into one code.
 */
#include <windows.h>

#include <fstream>
#include <string>

#include "FeedlinkTestSupport.h"

std::string TempFile(const std::string& name)
{
    char folder[MAX_PATH] = {};
    // GetTempPathA's folder ends in a backslash, so the name is appended directly.
    GetTempPathA(MAX_PATH, folder);
    // One folder per test process: the test programs run side by side and must not share scenario files.
    std::string dir = std::string(folder) + "feedlink-tests-" + std::to_string(GetCurrentProcessId()) + "\\";
    // This is called on every use; once the folder exists the call fails, and its result is
    // ignored.
    CreateDirectoryA(dir.c_str(), nullptr);
    return dir + name;
}

bool UseScenario(const std::string& text, const std::string& fileName)
{
    std::string path = TempFile(fileName);
    // The temporary stream is closed at the end of the statement, so the reload reads the complete
    // text.
    std::ofstream(path, std::ios::binary) << text;
    SetEnvironmentVariableA(FEEDLINK_SCENARIO_VARIABLE, path.c_str());
    // The reload returns non-zero when the file loaded.
    return FeedlinkSimReload() != 0;
}

void UseDefaultScenario()
{
    // Removing the variable makes the reload fall back to the built-in scenario.
    SetEnvironmentVariableA(FEEDLINK_SCENARIO_VARIABLE, nullptr);
    FeedlinkSimReload();
}

std::string LastScenarioError()
{
    char text[1024] = {};
    FeedlinkSimLastError(text, sizeof text);
    return text;
}

namespace {

// Clears each serial bit group before setting it, and adds the update request without which
// FlxUpdateFeatures takes no serial bits.
void SerialSetup(FLXDATA* data)
{
    data->dwFeatures = (data->dwFeatures & ~FLX_FEATURE_ORBITAL_CLEAR) | FLX_FEATURE_ORBITAL_SET;
    data->dwFeatures |= FLX_FEATURE_UPDATE;
    data->dwFeatures = (data->dwFeatures & ~FLX_FEATURE_LOW_CLEAR) | FLX_FEATURE_LOW_SET;
    data->pBufferInfo->nSelectWord = -1;
    FlxUpdateFeatures(data);
}

}  // namespace

int DetectOrbital()
{
    unsigned char *b1 = nullptr, *b2 = nullptr;
    void* aux = nullptr;
    // The selection's result is ignored; shutting down afterwards leaves no link open whatever the
    // line set answered.
    SelectScanner(5, &b1, &b2, &aux);
    FLXDATA* data = nullptr;
    FlxGetFLXDATA(&data, 1);
    SerialSetup(data);
    int code = FlxCommSet(0, 2048, 7, 2, 79, 38400, 0);
    ShutDownScanner();
    return code;
}

int OpenTwain(FLXDATA** data)
{
    // Subfamilies are tried in index order until one is detected (0); a result of 0 or below ends
    // the search with -3. Subfamily 4 goes into the descriptor as 0x40.
    for (int i = 0;; ++i) {
        int s = FlxGetTwainSubfamily(i);
        if (s <= 0) return -3;
        if (FlxDetectTwainScanner(s) == 0) {
            FLXOPENDESC descriptor = FLX_OPEN_TWAIN | ((uint32_t)(s & 15) << 4);
            return FlxOpen(&descriptor, data);
        }
    }
}

int Select7700x(int type, FLXDATA** data)
{
    ShutDownScanner();
    // Whatever was open is closed before reopening; the open's result is ignored and the mode word
    // decides, 19 for OMR and 13 for Image.
    FlxClose(*data);
    FLXOPENDESC descriptor = FLX_OPEN_7700X;
    FlxOpen(&descriptor, data);
    return type == 1 ? FlxModeSet(0, 19, 28, 0, 0) : FlxModeSet(0, 13, 28, 0, 0);
}

int SelectOrbital(FLXDATA** data)
{
    ShutDownScanner();
    FlxGetFLXDATA(data, 1);
    // The serial setup is applied both before and after SelectScanner.
    SerialSetup(*data);
    unsigned char *b1 = nullptr, *b2 = nullptr;
    void* aux = nullptr;
    if (SelectScanner(5, &b1, &b2, &aux) != 0) return 99;
    SerialSetup(*data);
    int code = FlxCommSet(0, 2048, 7, 2, 79, 38400, 0);
    if (code == 0) code = FlxIsScanner(0);
    return code;
}

int SelectTwainBuffers(unsigned char** image1, unsigned char** image2)
{
    int first = FlxGetImageBuffer(0, 0, image1);
    int second = FlxGetImageBuffer(0, 1, image2);
    // A failed second buffer is reported as 10 ahead of a failed first one, which gives 9.
    return second != 0 ? 10 : first != 0 ? 9 : 0;
}

bool ReadBed(FLXBEDSTATUS* status)
{
    return GetScannerBedStatus(status) != 0;
}

int Bit(const FLXBEDSTATUS& status, int byteIndex, int bit)
{
    return FlxBedBit(status, byteIndex, bit);
}
