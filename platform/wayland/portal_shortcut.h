#pragma once
// The program's global shortcut through the desktop's GlobalShortcuts portal
// (KDE Plasma 5.27+, GNOME 48+, Hyprland): a session holding one shortcut,
// whose presses the portal reports wherever the keyboard focus is. The user
// may rebind it in the desktop's settings; the portal keeps the binding.
#include <QDBusConnection>
#include <QString>
#include <functional>
#include <memory>

namespace lusaflex::platform::wayland {

class PortalSession;

class PortalShortcut {
  public:
    enum class Status {
        Bound,     // the shortcut works from now on
        NoPortal,  // no session bus, no portal, or a portal without global shortcuts
        Refused,   // the user cancelled the portal's dialog
        Failed,    // the portal answered with an error
    };
    struct Handlers {
        std::function<void()> activated;
        // Once per Start: whether the shortcut works, and the keys it is on
        // as the portal describes them (empty when it does not say).
        std::function<void(Status, const QString& trigger)> started;
    };

    // The shortcut's id, kept by the portal with the user's binding.
    static constexpr const char* kShortcutId = "consulta-selecao";
    // The keys asked for; the portal or the user may choose others.
    static constexpr const char* kPreferredTrigger = "LOGO+ALT+c";

    // appId: the basename of the program's desktop file, which the portal's
    // host registry ties our connection to where it has one.
    PortalShortcut(QDBusConnection bus, QString appId, Handlers handlers);
    ~PortalShortcut();
    PortalShortcut(const PortalShortcut&) = delete;
    PortalShortcut& operator=(const PortalShortcut&) = delete;

    // Creates the session and binds the shortcut; handlers.started tells how it went.
    void Start();
    // Closes the session: the shortcut does nothing until the next Start.
    void Stop();
    // Replaces handlers.started.
    void SetStarted(std::function<void(Status, const QString& trigger)> started);

  private:
    std::unique_ptr<PortalSession> session_;
};

const char* StatusName(PortalShortcut::Status status);

}  // namespace lusaflex::platform::wayland
