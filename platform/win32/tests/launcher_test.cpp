// The launcher and the shortcut maker, with the real shell of the prefix.
#include "platform/win32/win32_api.h"

#include <objbase.h>
#include <shobjidl.h>

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "platform/win32/launcher_win32.h"
#include "platform/win32/services_win32.h"

namespace lusaflex::platform::win32 {
namespace {

class LauncherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        folder = std::wstring(temp) + L"lusaflex-link-test";
        CreateDirectoryW(folder.c_str(), nullptr);
        DeleteFileW((folder + L"\\Lusaflex.lnk").c_str());
    }
    void TearDown() override {
        DeleteFileW((folder + L"\\Lusaflex.lnk").c_str());
        RemoveDirectoryW(folder.c_str());
        CoUninitialize();
    }

    // The target and working directory stored in a shortcut file.
    std::pair<std::wstring, std::wstring> ReadLink(const std::wstring& path) {
        IShellLinkW* link = nullptr;
        IPersistFile* file = nullptr;
        wchar_t target[MAX_PATH] = {}, dir[MAX_PATH] = {};
        if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IShellLinkW, reinterpret_cast<void**>(&link)))) {
            if (SUCCEEDED(
                    link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
                SUCCEEDED(file->Load(path.c_str(), STGM_READ))) {
                link->GetPath(target, MAX_PATH, nullptr, 0);
                link->GetWorkingDirectory(dir, MAX_PATH);
            }
            if (file) file->Release();
            link->Release();
        }
        return {target, dir};
    }

    std::wstring folder;
};

TEST_F(LauncherTest, ShortcutStartsVorlanInTheProgramsFolderWhateverTheProgramIsCalled) {
    // The tests' own program is not Vorlan.exe.
    LauncherWin32 launcher(L"start.exe", folder);
    EXPECT_TRUE(launcher.CreateDesktopShortcut("Lusaflex"));
    const auto [path, dir] = ReadLink(folder + L"\\Lusaflex.lnk");
    EXPECT_EQ(path, ProgramDirectory() + L"\\Vorlan.exe");
    EXPECT_EQ(dir, ProgramDirectory());
    // A second time replaces it.
    EXPECT_TRUE(launcher.CreateDesktopShortcut("Lusaflex"));
}

TEST_F(LauncherTest, DocumentsGoToTheOpenerHiddenAndAMissingOneIsReported) {
    EXPECT_NO_THROW(LauncherWin32(L"cmd.exe /c rem").OpenDocument("lsfhelp.htm"));
    EXPECT_THROW(LauncherWin32(L"sem-programa.exe").OpenDocument("sem-documento.htm"),
                 platform::PlatformError);
}

}  // namespace
}  // namespace lusaflex::platform::win32
