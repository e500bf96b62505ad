#pragma once
// The tray-icon control (trayIcon). Its events arrive as OnTrayIconActivated
// (bring the window back) and OnTrayIconMenu (open the tray menu).
#include <string>
#include <string_view>

namespace lusaflex::platform {

class TrayIcon {
  public:
    TrayIcon() = default;
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;
    virtual ~TrayIcon() = default;

    // Full path of the icon file shown in the notification area.
    virtual void SetIconFile(const std::string& path) = 0;
    virtual void SetIconTip(std::string_view tip) = 0;
    // Puts the icon in the notification area; repeated calls leave one icon.
    virtual void ShowTrayIcon() = 0;
    virtual void RemoveTrayIcon() = 0;
};

}  // namespace lusaflex::platform
