#pragma once
// A session bus of a test's own (a real dbus-daemon), with or without the
// tests' GlobalShortcuts portal on it, and the Qt event loop the D-Bus calls
// need.
#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace lusaflex::platform::wayland {

// A QCoreApplication for the whole test program, made on first use.
void EnsureApplication();

// Handles events until the condition holds or the time is up.
bool SpinUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

class PrivateBus {
  public:
    // portalArguments: the fake portal's options; nothing for a bus without a portal.
    explicit PrivateBus(std::optional<QStringList> portalArguments);
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    QDBusConnection& bus() { return *bus_; }
    // What a user's press of the keys bound to id does; how many sessions it reached.
    uint Press(const QString& id);
    QString RegisteredAppId();

  private:
    QProcess daemon_;
    QProcess portal_;
    QString address_;
    std::unique_ptr<QDBusConnection> bus_;
};

}  // namespace lusaflex::platform::wayland
