#include "platform/win32/launcher_win32.h"

#include "platform/win32/win32_api.h"

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include "platform/failure.h"
#include "platform/win32/services_win32.h"
#include "platform/win32/utf16.h"

namespace lusaflex::win32 {
namespace {

constexpr std::string_view kDesktopFolder = "..\\..\\Desktop";

// The first blank-separated word of a command line, and the rest after it.
std::pair<std::wstring, std::wstring> SplitCommand(const std::wstring& line) {
    const auto blank = line.find(L' ');
    if (blank == std::wstring::npos) return {line, L""};
    return {line.substr(0, blank), line.substr(blank + 1)};
}

std::wstring FolderFor(std::string_view folder) {
    if (folder == kDesktopFolder) {
        wchar_t desktop[MAX_PATH] = {};
        if (FAILED(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT,
                                    desktop))) {
            throw platform::PlatformError("a pasta da área de trabalho não foi encontrada");
        }
        return desktop;
    }
    const std::wstring wide = Widen(folder);
    const bool absolute = wide.size() > 1 && (wide[1] == L':' || wide.starts_with(L"\\\\"));
    return absolute ? wide : ProgramDirectory() + L"\\" + wide;
}

template <typename T>
struct Released {
    T* p = nullptr;
    ~Released() {
        if (p) p->Release();
    }
};

}  // namespace

double LauncherWin32::Shell(std::string_view commandLine, std::int16_t windowStyle) {
    std::wstring line = Widen(commandLine);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(windowStyle);
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                       nullptr, &startup, &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return static_cast<double>(process.dwProcessId);
    }
    // No launcher on this system: let the shell open the document itself.
    const auto [program, document] = SplitCommand(Widen(commandLine));
    if (document.empty()) throw platform::PlatformError("não foi possível executar " + std::string(commandLine));
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", document.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= 32) throw platform::PlatformError("não foi possível abrir " + Narrow(document));
    return 0;
}

std::int32_t LauncherWin32::fCreateShellLink(std::string_view folder, std::string_view linkName,
                                             std::string_view targetPath,
                                             std::string_view arguments) {
    const std::wstring target = Widen(targetPath);
    const auto slash = target.find_last_of(L'\\');
    const std::wstring workDir = slash == std::wstring::npos ? L"" : target.substr(0, slash);
    const std::wstring linkPath = FolderFor(folder) + L"\\" + Widen(linkName) + L".lnk";

    Released<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link.p)))) {
        return 0;
    }
    link.p->SetPath(target.c_str());
    link.p->SetWorkingDirectory(workDir.c_str());
    link.p->SetArguments(Widen(arguments).c_str());
    Released<IPersistFile> file;
    if (FAILED(link.p->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.p)))) {
        return 0;
    }
    return SUCCEEDED(file.p->Save(linkPath.c_str(), TRUE)) ? 1 : 0;
}

}  // namespace lusaflex::win32
