/*
 * Opens a document by starting the configured opener hidden, with the document's name on its
 * command line, and falls back to the shell's open verb when that process cannot be started. It
 * also writes desktop shell links that point at the program file in the program's directory.
 * DesktopFolder gives CreateDesktopShortcut the folder for the link, using the folder passed to
 * the constructor when one was given. CreateDesktopShortcut needs COM initialised on the calling
 * thread; without it CoCreateInstance fails and the method returns false.
 */
#include "platform/win32/launcher_win32.h"

#include "platform/win32/win32_api.h"

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include "platform/failure.h"
#include "platform/win32/services_win32.h"
#include "platform/win32/utf16.h"

namespace lusaflex::platform::win32 {
namespace {

// Whatever the running program is called, the shortcut starts the installed one.
constexpr wchar_t kProgramFile[] = L"Vorlan.exe";

// Holds one COM interface reference and releases it when the holder goes out of scope, so each
// early return in CreateDesktopShortcut drops whatever was obtained.
template <typename T>
struct Released {
    T* p = nullptr;
    ~Released() {
        if (p) p->Release();
    }
};

}  // namespace

std::wstring LauncherWin32::DesktopFolder() const {
    // A folder given to the constructor is returned as it stands, without checking that it exists.
    if (!desktop_.empty()) return desktop_;
    wchar_t desktop[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT,
                                desktop))) {
        throw platform::PlatformError("a pasta da área de trabalho não foi encontrada");
    }
    return desktop;
}

void LauncherWin32::OpenDocument(std::string_view fileName) {
    const std::wstring document = Widen(fileName);
    std::wstring line = opener_ + L" " + document;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                       nullptr, &startup, &process)) {
        // The handles are closed at once; the started process keeps running and is never waited
        // for.
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return;
    }
    // No opener on this system: let the shell open the document itself.
    if (document.empty())
        throw platform::PlatformError("não foi possível executar " + Narrow(line));
    // ShellExecuteW returns a value above 32 on success, so 32 or less is an error code.
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", document.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= 32) throw platform::PlatformError("não foi possível abrir " + Narrow(document));
}

bool LauncherWin32::CreateDesktopShortcut(std::string_view name) {
    const std::wstring workDir = ProgramDirectory();
    const std::wstring target = workDir + L"\\" + kProgramFile;
    const std::wstring linkPath = DesktopFolder() + L"\\" + Widen(name) + L".lnk";

    Released<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link.p)))) {
        return false;
    }
    // The results of these setters are not checked; only the result of Save decides the return
    // value.
    link.p->SetPath(target.c_str());
    link.p->SetWorkingDirectory(workDir.c_str());
    link.p->SetArguments(L"");
    Released<IPersistFile> file;
    if (FAILED(link.p->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.p)))) {
        return false;
    }
    return SUCCEEDED(file.p->Save(linkPath.c_str(), TRUE));
}

}  // namespace lusaflex::platform::win32
