// The work folder's safety: the judgement of owners and access lists (on descriptors written out, since Wine
// shows every file as owned by its one user and keeps only what Unix permissions can say), and the folder hold
// on real folders under Wine.
#include <gtest/gtest.h>

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

#include <string>

#include "ActionLog.h"
#include "FolderSecurity.h"
#include "HeldFolder.h"
#include "support/ScratchFolder.h"

namespace {

// Every judgement in Judge treats this SID as the action's own account. An SID that differs only
// in its last part counts as someone else.
constexpr wchar_t kSelf[] = L"S-1-5-21-1111-2222-3333-1001";

// Converts SDDL text to a descriptor, judges it with kSelf as the current account, and frees both
// with LocalFree. A conversion failure is reported together with the SDDL text.
FolderVerdict Judge(const wchar_t* sddl)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    EXPECT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor, nullptr))
        << sddl;
    PSID self = nullptr;
    ConvertStringSidToSidW(kSelf, &self);
    const FolderVerdict verdict = JudgeFolderSecurity(descriptor, self);
    LocalFree(self);
    LocalFree(descriptor);
    return verdict;
}

TEST(JudgeFolderSecurity, TrustsOnlyTheSystemTheAdministratorsAndTheActionsOwnAccount)
{
    struct Case {
        const wchar_t* sddl;
        FolderVerdict verdict;
    };
    const std::wstring self = kSelf;
    // Built at run time because the SID is held in a variable: owned by self, with a protected
    // list granting full access to the system and self only.
    const std::wstring ownedBySelf = L"O:" + self + L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;" + self + L")";
    // Cases are grouped by expected verdict: Safe, then ForeignOwner, then OthersMayWrite. The
    // single-right cases each grant one access bit to an outside group, so each is refused on that
    // bit alone.
    const Case cases[] = {
        // What the actions create.
        {L"O:BAD:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)", FolderVerdict::Safe},
        {L"O:SYD:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)", FolderVerdict::Safe},
        {ownedBySelf.c_str(), FolderVerdict::Safe},
        // The installer service's account owns system folders.
        {L"O:S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464D:(A;;FA;;;SY)", FolderVerdict::Safe},
        // Others may read and list; creator owner stands for whoever creates an entry.
        {L"O:BAD:(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)(A;OICIIO;FA;;;CO)", FolderVerdict::Safe},
        // Denials take rights away only.
        {L"O:BAD:(A;;FA;;;BA)(D;;FA;;;WD)", FolderVerdict::Safe},
        // Prepared by someone else.
        {L"O:BUD:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)", FolderVerdict::ForeignOwner},
        {L"O:S-1-5-21-1111-2222-3333-1002D:P(A;;FA;;;SY)", FolderVerdict::ForeignOwner},
        {L"O:WDD:P(A;;FA;;;SY)", FolderVerdict::ForeignOwner},
        // Others may write: each right that lets them plant, change, remove or take over.
        {L"O:BAD:(A;OICI;FA;;;SY)(A;OICI;FA;;;WD)", FolderVerdict::OthersMayWrite},
        {L"O:BAD:(A;CI;0x2;;;BU)", FolderVerdict::OthersMayWrite},     // add a file
        {L"O:BAD:(A;CI;0x4;;;BU)", FolderVerdict::OthersMayWrite},     // add a folder
        {L"O:BAD:(A;;0x40;;;AU)", FolderVerdict::OthersMayWrite},      // delete entries
        {L"O:BAD:(A;;0x10000;;;BU)", FolderVerdict::OthersMayWrite},   // delete the folder
        {L"O:BAD:(A;;0x40000;;;BU)", FolderVerdict::OthersMayWrite},   // change the access list
        {L"O:BAD:(A;;0x80000;;;BU)", FolderVerdict::OthersMayWrite},   // take ownership
        {L"O:BAD:(A;;GW;;;BU)", FolderVerdict::OthersMayWrite},        // generic write
        {L"O:BAD:(A;;GA;;;BU)", FolderVerdict::OthersMayWrite},        // generic all
        {L"O:BAD:(A;OICIIO;FA;;;BU)", FolderVerdict::OthersMayWrite},  // passed on to what is written inside
        {L"O:BAD:(A;;FA;;;S-1-5-21-1111-2222-3333-1002)", FolderVerdict::OthersMayWrite},
    };
    // The SDDL is streamed into the failure message so that a failing case names itself.
    for (const Case& c : cases) EXPECT_EQ(Judge(c.sddl), c.verdict) << c.sddl;
}

TEST(JudgeFolderSecurity, WithoutADescriptorNothingIsSafe)
{
    // With no descriptor, the verdict is CannotOpen, the same one Take returns when it cannot read
    // a folder's security.
    EXPECT_EQ(JudgeFolderSecurity(nullptr, nullptr), FolderVerdict::CannotOpen);
}

// The descriptor is built in place rather than from SDDL, because SDDL cannot express a DACL that
// is present but null. Both a null DACL and an absent one leave access unchecked, so both must be
// refused.
TEST(JudgeFolderSecurity, ANullAccessListLetsEveryoneWrite)
{
    SECURITY_DESCRIPTOR descriptor;
    ASSERT_TRUE(InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION));
    PSID administrators = nullptr;
    ASSERT_TRUE(ConvertStringSidToSidW(L"S-1-5-32-544", &administrators));
    // An absolute descriptor keeps the owner pointer rather than a copy, so administrators is
    // freed only after the last judgement.
    ASSERT_TRUE(SetSecurityDescriptorOwner(&descriptor, administrators, FALSE));
    ASSERT_TRUE(SetSecurityDescriptorDacl(&descriptor, TRUE, nullptr, FALSE));
    EXPECT_EQ(JudgeFolderSecurity(&descriptor, nullptr), FolderVerdict::OthersMayWrite);
    ASSERT_TRUE(SetSecurityDescriptorDacl(&descriptor, FALSE, nullptr, FALSE));
    EXPECT_EQ(JudgeFolderSecurity(&descriptor, nullptr), FolderVerdict::OthersMayWrite);
    LocalFree(administrators);
}

// Only the DACL is converted back to text, so the owner is not compared. "P" marks the list
// protected, so it inherits nothing from the parent, and OICI passes both entries to files and
// subfolders.
TEST(NewWorkFolderSecurity, GivesTheSystemAndTheAdministratorsAloneAndInheritsNothing)
{
    PSECURITY_DESCRIPTOR descriptor = NewWorkFolderSecurity();
    ASSERT_NE(descriptor, nullptr);
    LPWSTR text = nullptr;
    ASSERT_TRUE(ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1,
                                                                     DACL_SECURITY_INFORMATION, &text, nullptr));
    EXPECT_EQ(std::wstring(text), L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)");
    LocalFree(text);
    LocalFree(descriptor);
}

// Each test gets its own scratch parent. path_ is its "Portkit" child, which the fixture does not
// create.
class HeldFolderTest : public ::testing::Test {
protected:
    ScratchFolder parent_{L"held-folder"};
    std::wstring path_ = parent_ / L"Portkit";
};

// After creation, the security is read back by path and judged with the real current account, as
// Take does. Remove must then delete the empty folder.
TEST_F(HeldFolderTest, CreatesTheFolderWithTheProtectedAccessList)
{
    HeldFolder folder;
    ASSERT_EQ(folder.CreateOrTake(path_), FolderVerdict::Safe);
    EXPECT_EQ(folder.path(), path_);
    // Wine keeps only what Unix permissions can hold: the folder is nobody else's to write to.
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_EQ(GetNamedSecurityInfoW(path_.c_str(), SE_FILE_OBJECT,
                                    OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr,
                                    nullptr, &descriptor),
              static_cast<DWORD>(ERROR_SUCCESS));
    PSID self = CurrentAccountSid();
    EXPECT_EQ(JudgeFolderSecurity(descriptor, self), FolderVerdict::Safe);
    LocalFree(self);
    LocalFree(descriptor);
    EXPECT_TRUE(folder.Remove());
    EXPECT_FALSE(FileExists(path_));
}

TEST_F(HeldFolderTest, TakesASafeFolderThatIsThereAndKeepsItWhileItHoldsFiles)
{
    // Created with default security; the test expects this existing folder to be judged Safe and
    // taken rather than recreated.
    ASSERT_TRUE(CreateDirectoryW(path_.c_str(), nullptr));
    ASSERT_TRUE(WriteBytes(path_ + L"\\notes.txt", "kept"));
    HeldFolder folder;
    ASSERT_EQ(folder.CreateOrTake(path_), FolderVerdict::Safe);
    // Deletion is refused for a folder with entries, so Remove returns false, yet the hold still
    // ends and the file is untouched.
    EXPECT_FALSE(folder.Remove()) << "a folder with files in it stays";
    EXPECT_TRUE(FileExists(path_ + L"\\notes.txt"));
}

TEST_F(HeldFolderTest, RefusesAFileAndAWorldWritableFolder)
{
    // A plain file at the path: CreateDirectoryW reports that it already exists, and Take returns
    // NotADirectory from its attribute check before opening anything.
    ASSERT_TRUE(WriteBytes(path_, "a file, not a folder"));
    HeldFolder folder;
    EXPECT_EQ(folder.CreateOrTake(path_), FolderVerdict::NotADirectory);
    EXPECT_FALSE(folder.IsHeld());
    // Deleting the file lets the same path become a directory for the second half of the test.
    DeleteFileW(path_.c_str());

    ASSERT_TRUE(CreateDirectoryW(path_.c_str(), nullptr));
    PSECURITY_DESCRIPTOR open = nullptr;
    // A protected list that gives full access to Everyone (WD) as well as the system, so nothing
    // from the parent is mixed in.
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;WD)",
                                                                     SDDL_REVISION_1, &open, nullptr));
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    // dacl points into open, so open is freed only after SetNamedSecurityInfoW has used the list.
    GetSecurityDescriptorDacl(open, &present, &dacl, &defaulted);
    ASSERT_EQ(SetNamedSecurityInfoW(const_cast<wchar_t*>(path_.c_str()), SE_FILE_OBJECT,
                                    DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                    dacl, nullptr),
              static_cast<DWORD>(ERROR_SUCCESS));
    LocalFree(open);
    // The same HeldFolder is reused after a refusal; it stays unheld after this second refusal
    // too.
    EXPECT_EQ(folder.CreateOrTake(path_), FolderVerdict::OthersMayWrite);
    EXPECT_FALSE(folder.IsHeld());
}

TEST_F(HeldFolderTest, RefusesALink)
{
    wchar_t linked[MAX_PATH];
    // n is the length without the terminator, and a value of MAX_PATH or more means the buffer was
    // too small, so both bounds are checked.
    const DWORD n = GetEnvironmentVariableW(L"PORTWRIGHT_LINKED_APPDATA", linked, MAX_PATH);
    ASSERT_TRUE(n > 0 && n < MAX_PATH) << "the test's set-up gives the folder with the link";
    HeldFolder folder;
    // Expected to be refused as ReparsePoint, with nothing held.
    EXPECT_EQ(folder.CreateOrTake(std::wstring(linked, n) + L"\\Portkit"), FolderVerdict::ReparsePoint);
    EXPECT_FALSE(folder.IsHeld());
}

// Two fresh folders on the same base must get different names, each made of the base, a dash and
// eight hexadecimal digits.
TEST_F(HeldFolderTest, FreshFoldersHaveNewNamesAndNeverTakeAnExistingOne)
{
    HeldFolder first;
    HeldFolder second;
    ASSERT_TRUE(first.CreateFresh(path_));
    ASSERT_TRUE(second.CreateFresh(path_));
    EXPECT_NE(first.path(), second.path());
    for (const HeldFolder* folder : {&first, &second}) {
        const std::wstring& p = folder->path();
        // The 9 extra characters are the dash and eight digits; a base of 20 characters gives a
        // 29-character path.
        ASSERT_EQ(p.size(), path_.size() + 9) << p.c_str();
        EXPECT_EQ(p.substr(0, path_.size() + 1), path_ + L"-");
        // Only upper-case digits and A–F may follow the dash, matching the "%08X" format.
        EXPECT_EQ(p.find_first_not_of(L"0123456789ABCDEF", path_.size() + 1), std::wstring::npos) << p.c_str();
        EXPECT_TRUE(FileExists(p));
    }
    EXPECT_TRUE(first.Remove());
    EXPECT_TRUE(second.Remove());
    EXPECT_FALSE(FileExists(first.path()));
}

TEST_F(HeldFolderTest, RemoveDeletesOnlyTheFolderThatWasChecked)
{
    HeldFolder folder;
    ASSERT_EQ(folder.CreateOrTake(path_), FolderVerdict::Safe);
    // Windows refuses to rename a held folder; Wine does not, which lets the test put another one in its place.
    ASSERT_TRUE(MoveFileW(path_.c_str(), (parent_ / L"moved").c_str()));
    ASSERT_TRUE(CreateDirectoryW(path_.c_str(), nullptr));
    // Remove refuses the replacement and returns false, leaving the folder now at path_ in place.
    EXPECT_FALSE(folder.Remove());
    EXPECT_TRUE(FileExists(path_)) << "a folder put in the checked one's place was deleted";
}

// Exit code 0 gives an empty text; -2, -3 and -5 share one message, and -4 has its own. Other
// codes, such as 5, are shown as a library error in eight hexadecimal digits followed by the
// decimal code.
TEST(DescribeInstallerExit, NamesWhatTheInstallersExitCodeMeans)
{
    EXPECT_EQ(DescribeInstallerExit(0), L"");
    EXPECT_EQ(DescribeInstallerExit(1),
              L"the driver installer is done, and Windows must be restarted to complete it (exit code 1).");
    // Negative codes are cast to DWORD as a process exit code would be. std::to_wstring(code)
    // prints the signed value, so the expected text reads, for example, "exit code -2".
    for (int code : {-2, -3, -5}) {
        EXPECT_EQ(DescribeInstallerExit(static_cast<DWORD>(code)),
                  L"the driver installer refused its command line (exit code " + std::to_wstring(code) +
                      L"); the driver is not changed.");
    }
    EXPECT_EQ(DescribeInstallerExit(static_cast<DWORD>(-4)),
              L"the driver installer could not load the driver-install library or one of its entry points (exit "
              L"code -4); the driver is not changed.");
    EXPECT_EQ(DescribeInstallerExit(ERROR_ACCESS_DENIED),
              L"the driver installer failed with the driver-install library's error 0x00000005 (exit code 5).");
}

}  // namespace
