// The exports and the chain of further user exits: shell version, loading during gate 1 only, the 100-library
// limit, a library that will not load, and the end gate reaching chained libraries before they are freed.
#include "ShellFixture.h"

#include "BoxRobot.h"
#include "ExitEntry.h"
#include "ResultCodes.h"
#include "UserExitChain.h"

#include <windows.h>

namespace {

// A file beside the test executable. Cutting after the last backslash keeps that backslash; a path
// with none gives npos + 1, which is 0, leaving only the name.
std::string ProbePath(const char* name)
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof(path));
    std::string folder(path);
    folder.resize(folder.find_last_of('\\') + 1);
    return folder + name;
}

class Chain : public ShellFixture {
protected:
    // Every test frees the chained libraries it loaded, so no probe stays loaded into the next
    // test.
    void TearDown() override { FreeUserExits(); }
    // Calls the shell's ExitGate with the host records, as the host would, using a host value of
    // 0.
    void CallExitGate(int gate)
    {
        m_records->PrepareGate(gate);
        ExitGate(m_records->Params(), m_records->Application(), 0, m_link, m_records->DataBlock(),
                 m_records->Scanner());
    }
    std::string GateText() const { return m_records->GateText(); }
};

TEST(Exports, ShellVersionIsSixZero)
{
    int major = -1, minor = -1;
    GetUserExitShellVersionInfo(&major, &minor);
    EXPECT_EQ(major, 6);
    EXPECT_EQ(minor, 0);
}

TEST_F(Chain, ExitGateStoresEveryArgument)
{
    m_records->PrepareGate(12);
    // The unusual host value 4711 makes sure the third argument is stored as it was passed.
    ExitGate(m_records->Params(), m_records->Application(), 4711, m_link, m_records->DataBlock(), m_records->Scanner());
    EXPECT_EQ(GetGateParams(), m_records->Params());
    EXPECT_EQ(GetApplicationDef(), m_records->Application());
    EXPECT_EQ(GetHostValue(), 4711);
    EXPECT_EQ(GetLinkData(), m_link);
    EXPECT_EQ(GetDataBlock(), m_records->DataBlock());
    EXPECT_EQ(GetScannerConfig(), m_records->Scanner());
}

TEST_F(Chain, LoadsOnlyAtGateOneAndReachesUnnamedGates)
{
    const std::string probe = ProbePath("userexit_chain_probe.dll");
    Enter(5);
    // Loading is refused at any gate but 1, and nothing is added to the chain.
    EXPECT_EQ(LoadUserExit(probe.c_str()), UE_WRONG_GATE);
    EXPECT_EQ(GetUserExitCount(), 0);
    Enter(1);
    ASSERT_EQ(LoadUserExit(probe.c_str()), UE_OK);
    ASSERT_EQ(LoadUserExit(ProbePath("userexit_nogate_probe.dll").c_str()), UE_OK);
    EXPECT_EQ(GetUserExitCount(), 2);
    // Libraries are numbered from 0 in the order they were loaded; an index past the count, or a
    // negative one, gives no module.
    EXPECT_EQ(GetUserExitModule(0), GetModuleHandleA(probe.c_str()));
    EXPECT_EQ(GetUserExitModule(2), nullptr);
    EXPECT_EQ(GetUserExitModule(-1), nullptr);

    // Gates 12, 0 and 100 are passed on to the chained probe, which appends each code it receives
    // to the gate text, and passing them on leaves the chain as it was.
    for (int gate : {12, 0, 100}) {
        m_records->Params()->gateText[0] = '\0';
        CallExitGate(gate);
        EXPECT_EQ(GateText(), std::to_string(gate) + ";") << "gate " << gate;
        EXPECT_EQ(GetUserExitCount(), 2);
    }
}

TEST_F(Chain, TheEndGateReachesChainedLibrariesBeforeTheyAreFreed)
{
    const std::string probe = ProbePath("userexit_chain_probe.dll");
    Enter(1);
    ASSERT_EQ(LoadUserExit(probe.c_str()), UE_OK);
    ASSERT_NE(GetModuleHandleA(probe.c_str()), nullptr);
    m_records->Params()->gateText[0] = '\0';

    trul::testing::BoxRobot robot;
    robot.Press(IDOK);  // the barcode check's summary at the end gate
    // The end gate calls the chain first, so the probe still writes "99;", and then frees every
    // library.
    CallExitGate(99);
    EXPECT_EQ(GateText(), "99;");
    EXPECT_EQ(GetUserExitCount(), 0);
    EXPECT_EQ(GetModuleHandleA(probe.c_str()), nullptr) << "freed after gate 99";
    // Exactly one message box must appear and be answered.
    ASSERT_EQ(robot.Count(), 1u);
    EXPECT_EQ(robot.Unexpected(), 0u);
}

TEST_F(Chain, TheBarcodeCheckRunsBeforeAChainedLibrary)
{
    // A form without "LABEL3": at a sheet the barcode check asks the host to stop. The chained library, called
    // after the check, finds the request already set.
    m_job.fields[3].name = "LABELX";
    // The records are rebuilt from the changed job, so the form no longer has the field named
    // "LABEL3".
    m_records.reset(new scanhost::HostRecordSet(m_job));
    m_records->FillSheet(scanhost::JobSheet());
    const std::string probe = ProbePath("userexit_chain_probe.dll");
    Enter(1);
    ASSERT_EQ(LoadUserExit(probe.c_str()), UE_OK);
    m_records->Params()->gateText[0] = '\0';

    trul::testing::BoxRobot robot;
    robot.Press(IDOK);  // the missing-fields message
    CallExitGate(5);
    // The "!" shows the stop request was already set when the probe was called.
    EXPECT_EQ(GateText(), "5!;");
    EXPECT_NE(m_records->Params()->flags & GATE_FLAG_TERMINATE, 0);
    ASSERT_EQ(robot.Count(), 1u);
    EXPECT_NE(robot.Last().text.find("LABEL1-LABEL6"), std::string::npos);
}

TEST_F(Chain, ALibraryDoesNotChainItself)
{
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, sizeof(self));
    Enter(1);
    // The test executable's own path is refused.
    EXPECT_EQ(LoadUserExit(self), UE_LOAD_FAILED);
    EXPECT_EQ(GetUserExitCount(), 0);
}

TEST_F(Chain, AHundredAndFirstLibraryIsRefused)
{
    const std::string probe = ProbePath("userexit_chain_probe.dll");
    Enter(1);
    // The same path may be loaded up to MAX_USER_EXITS times, and each load counts as one library.
    for (int i = 0; i < MAX_USER_EXITS; ++i) ASSERT_EQ(LoadUserExit(probe.c_str()), UE_OK) << i;
    EXPECT_EQ(LoadUserExit(probe.c_str()), UE_TOO_MANY_EXITS);
    EXPECT_EQ(GetUserExitCount(), MAX_USER_EXITS);
    // FreeUserExits returns how many libraries it freed; once the module handle is gone, every
    // load has been matched by a free.
    EXPECT_EQ(FreeUserExits(), MAX_USER_EXITS);
    EXPECT_EQ(GetModuleHandleA(probe.c_str()), nullptr) << "every load was matched by a free";
}

TEST_F(Chain, APathThatWillNotLoadShowsNothingAndResetsTheErrorMode)
{
    trul::testing::BoxRobot robot;
    // A non-zero error mode is set first, so the check at the end shows that the load put the mode
    // back to 0.
    SetErrorMode(SEM_FAILCRITICALERRORS);
    Enter(1);
    EXPECT_EQ(LoadUserExit("Z:\\no\\such\\folder\\exit.dll"), UE_LOAD_FAILED);
    // A file that is there but is no library.
    char temp[MAX_PATH], junk[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    GetTempFileNameA(temp, "ue", 0, junk);
    HANDLE file = CreateFileA(junk, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, "not a library", 13, &written, nullptr);
    CloseHandle(file);
    EXPECT_EQ(LoadUserExit(junk), UE_LOAD_FAILED);
    DeleteFileA(junk);
    EXPECT_EQ(GetUserExitCount(), 0);
    // SetErrorMode returns the previous mode, and the failed loads must have left it at 0.
    EXPECT_EQ(SetErrorMode(0), 0u) << "the error mode is 0 after a load attempt";
    // A failed load must not put up any message box.
    EXPECT_EQ(robot.Count(), 0u);
}

}  // namespace
