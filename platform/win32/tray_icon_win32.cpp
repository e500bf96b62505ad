#include "platform/win32/tray_icon_win32.h"

#include <algorithm>

#include "platform/failure.h"
#include "platform/win32/pixel_scale.h"
#include "platform/win32/utf16.h"

namespace lusaflex::platform::win32 {
namespace {

constexpr wchar_t kClassName[] = L"LusaflexTrayIcon";
constexpr UINT kIconId = 1;
constexpr UINT kTrayMessage = WM_APP + 1;
constexpr int kSmallIconMetric = 0;  // LIM_SMALL

// LoadIconMetric of the common controls 6 (Windows Vista on): the icon at the
// shell's small size, scaled down from its largest image. The manifest brings
// version 6; the older comctl32 lacks the function.
HICON LoadIconAtMetric(HINSTANCE module, const wchar_t* name) {
    using LoadIconMetricFn = HRESULT(WINAPI*)(HINSTANCE, PCWSTR, int, HICON*);
    HMODULE controls = GetModuleHandleW(L"comctl32.dll");
    if (!controls) controls = LoadLibraryW(L"comctl32.dll");
    const auto load = controls ? reinterpret_cast<LoadIconMetricFn>(reinterpret_cast<void*>(
                                     GetProcAddress(controls, "LoadIconMetric")))
                               : nullptr;
    HICON icon = nullptr;
    if (load && SUCCEEDED(load(module, name, kSmallIconMetric, &icon))) return icon;
    return nullptr;
}

}  // namespace

HICON LoadSmallIcon(HINSTANCE module, int resource) {
    if (HICON icon = LoadIconAtMetric(module, MAKEINTRESOURCEW(resource))) return icon;
    const int side = SmallIconSize();
    return static_cast<HICON>(
        LoadImageW(module, MAKEINTRESOURCEW(resource), IMAGE_ICON, side, side, 0));
}

HICON LoadSmallIcon(const std::wstring& file) {
    // Windows reads a standalone .ico file when the module is null; Wine does not.
    if (HICON icon = LoadIconAtMetric(nullptr, file.c_str())) return icon;
    const int side = SmallIconSize();
    return static_cast<HICON>(
        LoadImageW(nullptr, file.c_str(), IMAGE_ICON, side, side, LR_LOADFROMFILE));
}

TrayIconWin32::TrayIconWin32(HICON fallbackIcon) : fallback_(fallbackIcon) {
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
    // A top-level window, hidden: message-only windows miss the broadcast of TaskbarCreated.
    hwnd_ =
        CreateTargetWindow(*this, WS_EX_TOOLWINDOW, WindowClass(kClassName, nullptr, nullptr, 0),
                           L"", WS_POPUP, 0, 0, 0, 0, nullptr);
}

TrayIconWin32::~TrayIconWin32() {
    RemoveTrayIcon();
    if (hwnd_) DestroyWindow(hwnd_);
    if (loaded_) DestroyIcon(loaded_);
    if (fallback_) DestroyIcon(fallback_);
}

void TrayIconWin32::SetIconFile(const std::string& path) {
    HICON icon = LoadSmallIcon(Widen(path));
    if (loaded_) DestroyIcon(loaded_);
    loaded_ = icon;
    if (shown_) ShowTrayIcon();
    if (!icon) throw platform::PlatformError("não foi possível ler o ícone " + path);
}

void TrayIconWin32::SetIconTip(std::string_view tip) {
    tip_ = Widen(tip);
    if (shown_) ShowTrayIcon();
}

NOTIFYICONDATAW TrayIconWin32::Data() const {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = hwnd_;
    data.uID = kIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kTrayMessage;
    // Without a readable icon file the program's own icon keeps the way back
    // to a hidden window open.
    data.hIcon = loaded_ ? loaded_ : fallback_;
    const std::size_t n = std::min(tip_.size(), std::size(data.szTip) - 1);
    tip_.copy(data.szTip, n);
    return data;
}

void TrayIconWin32::ShowTrayIcon() {
    NOTIFYICONDATAW data = Data();
    if (shown_ && Shell_NotifyIconW(NIM_MODIFY, &data)) return;
    if (!Shell_NotifyIconW(NIM_ADD, &data)) {
        shown_ = false;
        throw platform::PlatformError("a área de notificação recusou o ícone");
    }
    shown_ = true;
}

void TrayIconWin32::RemoveTrayIcon() {
    if (!shown_) return;
    NOTIFYICONDATAW data = Data();
    Shell_NotifyIconW(NIM_DELETE, &data);
    shown_ = false;
}

LRESULT TrayIconWin32::OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == kTrayMessage && wParam == kIconId) {
        switch (LOWORD(lParam)) {
            case WM_LBUTTONUP:
                if (onActivate) onActivate();
                return 0;
            case WM_RBUTTONUP:
                if (onMenu) onMenu();
                return 0;
            default:
                return 0;
        }
    }
    if (msg == taskbarCreated_ && taskbarCreated_ != 0) {
        if (shown_) {
            shown_ = false;  // the new taskbar has none of the old icons
            try {
                ShowTrayIcon();
            } catch (const platform::PlatformError&) {
            }
        }
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace lusaflex::platform::win32
