#include "platform/win32/services_win32.h"

#include <shellapi.h>

#include <algorithm>

#include "platform/failure.h"
#include "platform/win32/utf16.h"

namespace lusaflex::platform::win32 {
namespace {

constexpr int kOpenAttempts = 10;
constexpr DWORD kOpenRetryMs = 10;
constexpr wchar_t kInstanceMutex[] = L"Local\\Lusaflex.Vorlan.SingleInstance";

// Closes the clipboard however the caller leaves.
struct OpenClipboardGuard {
    ~OpenClipboardGuard() { CloseClipboard(); }
};

}  // namespace

void ClipboardWin32::Open() {
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (OpenClipboard(owner_ ? owner_() : nullptr)) return;
        Sleep(kOpenRetryMs);
    }
    throw platform::PlatformError("a área de transferência está ocupada por outro programa");
}

void ClipboardWin32::Clear() {
    Open();
    OpenClipboardGuard guard;
    if (!EmptyClipboard())
        throw platform::PlatformError("não foi possível esvaziar a área de transferência");
}

void ClipboardWin32::OnChange(std::function<void()> changed) {
    if (!listener_) {
        if (!changed) return;
        listener_ = std::make_unique<ClipboardListener>();
    }
    listener_->Listen(std::move(changed));
}

std::string ClipboardWin32::GetText() {
    Open();
    OpenClipboardGuard guard;
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT)) return {};
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data) return {};
    const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
    if (!text) return {};
    // The block may be larger than the text, and a damaged one may lack its NUL.
    const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
    std::size_t length = 0;
    while (length < capacity && text[length] != L'\0') ++length;
    std::string out = Narrow(std::wstring_view(text, length));
    GlobalUnlock(data);
    return out;
}

float ClockWin32::SecondsSinceMidnight() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return static_cast<float>(now.wHour * 3600 + now.wMinute * 60 + now.wSecond) +
           static_cast<float>(now.wMilliseconds) / 1000.0f;
}

void ClockWin32::Rest(float seconds) {
    // Messages stay queued for the handlers after this one, as behind any
    // busy handler; the thread only stops spinning.
    Sleep(static_cast<DWORD>(std::max(1.0f, seconds * 1000.0f)));
}

platform::Twips ScreenWin32::Width() const { return scale_.TwipsX(GetSystemMetrics(SM_CXSCREEN)); }
platform::Twips ScreenWin32::Height() const { return scale_.TwipsY(GetSystemMetrics(SM_CYSCREEN)); }

std::int32_t ScreenWin32::ColourDepth() const {
    HDC screen = GetDC(nullptr);
    if (!screen) throw platform::PlatformError("a tela não pôde ser consultada");
    const int bits = GetDeviceCaps(screen, BITSPIXEL);
    ReleaseDC(nullptr, screen);
    return bits;
}

std::int16_t DialogsWin32::MsgBox(std::string_view prompt, std::int16_t buttons,
                                  std::string_view title) {
    // The owner may be hidden (the prompt hides the main window first): keep
    // the box in front all the same.
    const int answer =
        MessageBoxW(owner_ ? owner_() : nullptr, Widen(prompt).c_str(), Widen(title).c_str(),
                    static_cast<UINT>(buttons) | MB_TOPMOST | MB_SETFOREGROUND);
    if (answer == 0) throw platform::PlatformError("a caixa de mensagem não pôde ser mostrada");
    return static_cast<std::int16_t>(answer);
}

void DialogsWin32::Beep() { MessageBeep(MB_OK); }

std::wstring ProgramDirectory() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return L".";
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

std::vector<std::string> CommandLineArguments() {
    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; argv && i < count; ++i) arguments.push_back(Narrow(argv[i]));
    if (argv) LocalFree(argv);
    return arguments;
}

ApplicationWin32::ApplicationWin32() {
    mutex_ = CreateMutexW(nullptr, FALSE, kInstanceMutex);
    prevInstance_ = mutex_ && GetLastError() == ERROR_ALREADY_EXISTS;
}

ApplicationWin32::~ApplicationWin32() {
    if (mutex_) CloseHandle(mutex_);
}

void ApplicationWin32::ChangeDirectory(const std::string& dir) {
    if (!SetCurrentDirectoryW(Widen(dir).c_str())) {
        throw platform::PlatformError("não foi possível entrar na pasta " + dir);
    }
}

void ApplicationWin32::DoEvents() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));  // leave it for the main loop
            return;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void ApplicationWin32::End() {
    // As the forms runtime's End: files are closed by the system, no handler runs again.
    if (mutex_) CloseHandle(mutex_);
    ExitProcess(0);
}

}  // namespace lusaflex::platform::win32
