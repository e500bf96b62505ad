// The launcher and the shortcut maker, with the real shell of the prefix.
#include "platform/win32/launcher_win32.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "platform/win32/utf16.h"
#include "platform/win32/win32_api.h"

#include <objbase.h>
#include <shobjidl.h>

namespace lusaflex::win32 {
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
            if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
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
    LauncherWin32 launcher;
};

TEST_F(LauncherTest, ShortcutNamesTheTargetAndStartsInItsFolder) {
    const std::string target = "C:\\Lusaflex\\Vorlan.exe";
    EXPECT_EQ(launcher.fCreateShellLink(Narrow(folder), "Lusaflex", target, ""), 1);
    const auto [path, dir] = ReadLink(folder + L"\\Lusaflex.lnk");
    EXPECT_EQ(Narrow(path), target);
    EXPECT_EQ(Narrow(dir), "C:\\Lusaflex");
    // A second time replaces it.
    EXPECT_EQ(launcher.fCreateShellLink(Narrow(folder), "Lusaflex", target, ""), 1);
}

TEST_F(LauncherTest, ShellStartsAProgramHiddenAndReportsAMissingDocument) {
    EXPECT_GT(launcher.Shell("cmd.exe /c exit 0", platform::vbHide), 0.0);
    EXPECT_THROW(launcher.Shell("sem-programa.exe sem-documento.htm", platform::vbHide),
                 platform::PlatformError);
}

}  // namespace
}  // namespace lusaflex::win32
