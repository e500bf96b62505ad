#pragma once
// The tray-icon control: one icon in the notification area, owned by a hidden
// window of its own that hears the icon's clicks and the taskbar's restart
// (TaskbarCreated), after which the icon is put back. Icons are loaded at the
// size the notification area shows them, not stretched from another size.
#include "platform/win32/win32_api.h"

#include <shellapi.h>

#include <functional>
#include <string>

#include "platform/tray_icon.h"
#include "platform/win32/window_class.h"

namespace lusaflex::platform::win32 {

// A small icon (the notification area's size) from the module's resources or,
// for a null module, from an icon file; nullptr when it cannot be read. The
// caller destroys it.
HICON LoadSmallIcon(HINSTANCE module, int resource);
HICON LoadSmallIcon(const std::wstring& file);

class TrayIconWin32 final : public platform::TrayIcon, private MessageTarget {
  public:
    // fallbackIcon (owned) is shown when the icon file cannot be read.
    explicit TrayIconWin32(HICON fallbackIcon);
    ~TrayIconWin32() override;
    TrayIconWin32(const TrayIconWin32&) = delete;
    TrayIconWin32& operator=(const TrayIconWin32&) = delete;

    std::function<void()> onActivate;  // left click
    std::function<void()> onMenu;      // right click

    void SetIconFile(const std::string& path) override;
    void SetIconTip(std::string_view tip) override;
    void ShowTrayIcon() override;
    void RemoveTrayIcon() override;

    bool Shown() const { return shown_; }
    HWND hwnd() const { return hwnd_; }

  private:
    LRESULT OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    NOTIFYICONDATAW Data() const;

    HWND hwnd_ = nullptr;
    HICON fallback_ = nullptr;
    HICON loaded_ = nullptr;
    std::wstring tip_;
    bool shown_ = false;
    UINT taskbarCreated_ = 0;
};

}  // namespace lusaflex::platform::win32
