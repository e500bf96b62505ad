/*
 * Helpers for tests that need a private session bus. EnsureApplication creates one
 * QCoreApplication for the process, and SpinUntil runs its events until a condition holds or time
 * runs out. PrivateBus starts a dbus-daemon, reads its address, connects under a fresh name and,
 * when given arguments, launches the fake portal on that bus and waits for it to take the portal's
 * name. Its destructor disconnects, then terminates the portal and the daemon.
 */
#include "platform/wayland/tests/private_bus.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QElapsedTimer>

namespace lusaflex::platform::wayland {

void EnsureApplication() {
    // Static, because QCoreApplication keeps a reference to argc and the argv array for its whole
    // life.
    static int argc = 1;
    static char name[] = "lusaflex_wayland_test";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);
}

bool SpinUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        // The condition is checked before the clock, so one that already holds succeeds even with
        // a zero timeout.
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

PrivateBus::PrivateBus(std::optional<QStringList> portalArguments) {
    // Each connection needs a name Qt has not yet used, so each bus gets "test-1", "test-2" and so
    // on.
    static int count = 0;
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    EXPECT_TRUE(daemon_.waitForReadyRead(5000)) << "dbus-daemon did not start";
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    bus_ = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(address_, QStringLiteral("test-%1").arg(++count)));
    if (portalArguments) {
        auto environment = QProcessEnvironment::systemEnvironment();
        // The portal process then gets the private daemon as its session bus.
        environment.insert("DBUS_SESSION_BUS_ADDRESS", address_);
        portal_.setProcessEnvironment(environment);
        portal_.setProcessChannelMode(QProcess::ForwardedChannels);
        portal_.start(QStringLiteral(LUSAFLEX_FAKE_PORTAL), *portalArguments);
        EXPECT_TRUE(SpinUntil([this] {
            return bus_->interface()->isServiceRegistered("org.freedesktop.portal.Desktop").value();
        })) << "the fake portal did not take its name";
    }
}

PrivateBus::~PrivateBus() {
    QDBusConnection::disconnectFromBus(bus_->name());
    // The portal goes first, before the bus it uses disappears; terminating a process that was
    // never started does nothing.
    for (QProcess* process : {&portal_, &daemon_}) {
        process->terminate();
        process->waitForFinished(3000);
    }
}

uint PrivateBus::Press(const QString& id) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
        "org.lusaflex.test.ShortcutsPortal", "Press");
    call << id;
    const QDBusReply<uint> reply = bus_->call(call);
    // A failed call also gives 0, the same as a press that reached no session.
    return reply.isValid() ? reply.value() : 0;
}

QString PrivateBus::RegisteredAppId() {
    const QDBusReply<QString> reply = bus_->call(QDBusMessage::createMethodCall(
        "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
        "org.lusaflex.test.ShortcutsPortal", "RegisteredAppId"));
    return reply.value();
}

}  // namespace lusaflex::platform::wayland
