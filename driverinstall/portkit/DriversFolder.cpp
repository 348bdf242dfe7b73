/*
 * Builds the path of the drivers folder from three inputs. GetDriversFolder gathers the shell's
 * Program Files folder, whether Windows is 64-bit and whether this build is 64-bit, and
 * ComposeDriversFolder joins them.
 */
#include "DriversFolder.h"

#include <windows.h>
#include <shlobj.h>

#include <vector>

#include "WindowsBitness.h"

namespace {

constexpr wchar_t kDefaultProgramFiles[] = L"C:\\Program Files";
constexpr wchar_t kX86Suffix[] = L" (x86)";
constexpr wchar_t kDriversSubfolder[] = L"\\Corvanta\\Drivers";

}  // namespace

std::wstring ComposeDriversFolder(const wchar_t* shellProgramFiles, bool windows64Bit, bool build64Bit)
{
    // Fallback when the shell gives no folder: on 64-bit Windows "C:\Program Files
    // (x86)\Corvanta\Drivers".
    std::wstring folder = kDefaultProgramFiles;
    if (windows64Bit) folder += kX86Suffix;
    if (shellProgramFiles) {
        folder = shellProgramFiles;
        // A 64-bit build on 64-bit Windows with "C:\Program Files" from the shell yields
        // "C:\Program Files (x86)\Corvanta\Drivers".
        if (windows64Bit && build64Bit) folder += kX86Suffix;
    }
    return folder + kDriversSubfolder;
}

std::wstring GetDriversFolder()
{
    std::vector<wchar_t> buffer(2048, L'\0');
    const bool answered =
        SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES, nullptr, SHGFP_TYPE_CURRENT, buffer.data()));
    return ComposeDriversFolder(answered ? buffer.data() : nullptr, IsWindows64Bit(), sizeof(void*) == 8);
}
