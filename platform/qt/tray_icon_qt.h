#pragma once
// The tray-icon control (trayIcon) as a system tray icon: a left click raises
// TrayActivate, a right click TrayMenu.
#include <QSystemTrayIcon>
#include <functional>

#include "platform/tray_icon.h"

namespace lusaflex::platform::qt {

class TrayIconQt final : public TrayIcon {
  public:
    struct Events {
        std::function<void()> activate;
        std::function<void()> menu;
    };

    // fallback: shown when the icon file cannot be read, so that the one way
    // back to a hidden window never disappears.
    explicit TrayIconQt(QIcon fallback);
    void SetEvents(Events events) { events_ = std::move(events); }

    void SetIconFile(const std::string& path) override;
    void SetIconTip(std::string_view tip) override;
    void ShowTrayIcon() override;
    void RemoveTrayIcon() override;

    bool Shown() const { return icon_.isVisible(); }
    // Whether a notification area is there to hold the icon, now.
    static bool HostPresent();
    // Raises an event of the icon from another handle on the program (a
    // second start), when there is no notification area to raise it from.
    // Returns whether it was raised.
    enum class Event { Activate, Menu };
    bool StandIn(Event event);

  private:
    QSystemTrayIcon icon_;
    QIcon fallback_;
    Events events_;
};

// A 32 x 32 icon drawn in code: yellow and red on a transparent ground.
QIcon DrawnIcon();

}  // namespace lusaflex::platform::qt
