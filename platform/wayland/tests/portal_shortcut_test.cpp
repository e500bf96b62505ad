// The portal shortcut against the tests' own GlobalShortcuts portal on a
// private session bus (a real dbus-daemon).
#include "platform/wayland/portal_shortcut.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QProcess>
#include <functional>
#include <optional>

namespace lusaflex::platform::wayland {
namespace {

bool SpinUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A session bus of the test's own, with or without the fake portal on it.
class PrivateBus {
  public:
    explicit PrivateBus(std::optional<QStringList> portalArguments) {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {"--session", "--nofork", "--nopidfile", "--print-address=1"});
        EXPECT_TRUE(daemon_.waitForReadyRead(5000)) << "dbus-daemon did not start";
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        bus_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address_, QStringLiteral("test-%1").arg(++count_)));
        if (portalArguments) {
            auto environment = QProcessEnvironment::systemEnvironment();
            environment.insert("DBUS_SESSION_BUS_ADDRESS", address_);
            portal_.setProcessEnvironment(environment);
            portal_.setProcessChannelMode(QProcess::ForwardedChannels);
            portal_.start(QStringLiteral(LUSAFLEX_FAKE_PORTAL), *portalArguments);
            EXPECT_TRUE(SpinUntil([this] {
                return bus_->interface()
                    ->isServiceRegistered("org.freedesktop.portal.Desktop")
                    .value();
            })) << "the fake portal did not take its name";
        }
    }
    ~PrivateBus() {
        QDBusConnection::disconnectFromBus(bus_->name());
        for (QProcess* process : {&portal_, &daemon_}) {
            process->terminate();
            process->waitForFinished(3000);
        }
    }

    QDBusConnection& bus() { return *bus_; }

    // What a user's press of the keys bound to id does; how many sessions it reached.
    uint Press(const QString& id) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
            "org.lusaflex.test.ShortcutsPortal", "Press");
        call << id;
        const QDBusReply<uint> reply = bus_->call(call);
        return reply.isValid() ? reply.value() : 0;
    }
    QString RegisteredAppId() {
        const QDBusReply<QString> reply = bus_->call(QDBusMessage::createMethodCall(
            "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
            "org.lusaflex.test.ShortcutsPortal", "RegisteredAppId"));
        return reply.value();
    }

  private:
    static inline int count_ = 0;
    QProcess daemon_;
    QProcess portal_;
    QString address_;
    std::unique_ptr<QDBusConnection> bus_;
};

// What the shortcut reported.
struct Reports {
    std::optional<PortalShortcut::Status> status;
    QString trigger;
    int activations = 0;

    PortalShortcut::Handlers Handlers() {
        return {[this] { ++activations; },
                [this](PortalShortcut::Status s, const QString& t) {
                    status = s;
                    trigger = t;
                }};
    }
};

class PortalShortcutTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "portal_shortcut_test";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);
    }
};

TEST_F(PortalShortcutTest, BindsRegistersAndHearsItsOwnShortcutUntilStopped) {
    PrivateBus bus(QStringList{});
    Reports reports;
    PortalShortcut shortcut(bus.bus(), "lusaflex", reports.Handlers());
    shortcut.Start();
    ASSERT_TRUE(SpinUntil([&] { return reports.status.has_value(); }));
    EXPECT_EQ(*reports.status, PortalShortcut::Status::Bound) << StatusName(*reports.status);
    EXPECT_EQ(reports.trigger, PortalShortcut::kPreferredTrigger);
    EXPECT_EQ(bus.RegisteredAppId(), "lusaflex");

    EXPECT_EQ(bus.Press("some-other-program-shortcut"), 0u);
    EXPECT_EQ(bus.Press(PortalShortcut::kShortcutId), 1u);
    ASSERT_TRUE(SpinUntil([&] { return reports.activations == 1; }));

    shortcut.Stop();
    // The portal hears of the closed session: no session holds the shortcut.
    ASSERT_TRUE(SpinUntil([&] { return bus.Press(PortalShortcut::kShortcutId) == 0u; }));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(reports.activations, 1);

    // Switched on again: a new session, registered once only.
    reports.status.reset();
    shortcut.Start();
    ASSERT_TRUE(SpinUntil([&] { return reports.status.has_value(); }));
    EXPECT_EQ(*reports.status, PortalShortcut::Status::Bound) << StatusName(*reports.status);
    EXPECT_EQ(bus.Press(PortalShortcut::kShortcutId), 1u);
    ASSERT_TRUE(SpinUntil([&] { return reports.activations == 2; }));
}

TEST_F(PortalShortcutTest, SaysWhyWhenTheShortcutCannotBeHad) {
    struct Case {
        const char* what;
        std::optional<QStringList> portal;
        PortalShortcut::Status status;
    };
    const Case cases[] = {
        {"the user cancels the dialog", QStringList{"--refuse"}, PortalShortcut::Status::Refused},
        {"a portal without the host registry", QStringList{"--without-registry"},
         PortalShortcut::Status::Bound},
        {"a bus with no portal", std::nullopt, PortalShortcut::Status::NoPortal},
    };
    for (const Case& c : cases) {
        PrivateBus bus(c.portal);
        Reports reports;
        PortalShortcut shortcut(bus.bus(), "lusaflex", reports.Handlers());
        shortcut.Start();
        ASSERT_TRUE(SpinUntil([&] { return reports.status.has_value(); })) << c.what;
        EXPECT_EQ(*reports.status, c.status) << c.what << ": " << StatusName(*reports.status);
    }

    // No session bus at all (a headless session that started none).
    Reports reports;
    PortalShortcut shortcut(QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "none"),
                            "lusaflex", reports.Handlers());
    shortcut.Start();
    ASSERT_TRUE(reports.status.has_value());
    EXPECT_EQ(*reports.status, PortalShortcut::Status::NoPortal);
}

}  // namespace
}  // namespace lusaflex::platform::wayland
