// The portal shortcut against the tests' own GlobalShortcuts portal on a
// private session bus (a real dbus-daemon).
#include "platform/wayland/portal_shortcut.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <optional>

#include "platform/wayland/tests/private_bus.h"

namespace lusaflex::platform::wayland {
namespace {

// What the shortcut reported.
struct Reports {
    std::optional<PortalShortcut::Status> status;
    QString trigger;
    int activations = 0;

    // Positional order: the activated handler, then the started handler with its status and
    // trigger.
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
    // D-Bus calls and SpinUntil need one application object, created once for the suite.
    static void SetUpTestSuite() { EnsureApplication(); }
};

TEST_F(PortalShortcutTest, BindsRegistersAndHearsItsOwnShortcutUntilStopped) {
    // An empty argument list starts the fake portal with no options: the user accepts, and the
    // registry exists.
    PrivateBus bus(QStringList{});
    Reports reports;
    PortalShortcut shortcut(bus.bus(), "lusaflex", reports.Handlers());
    shortcut.Start();
    ASSERT_TRUE(SpinUntil([&] { return reports.status.has_value(); }));
    EXPECT_EQ(*reports.status, PortalShortcut::Status::Bound) << StatusName(*reports.status);
    EXPECT_EQ(reports.trigger, PortalShortcut::kPreferredTrigger);
    EXPECT_EQ(bus.RegisteredAppId(), "lusaflex");

    // A press of an id no session bound reaches no session.
    EXPECT_EQ(bus.Press("some-other-program-shortcut"), 0u);
    EXPECT_EQ(bus.Press(PortalShortcut::kShortcutId), 1u);
    ASSERT_TRUE(SpinUntil([&] { return reports.activations == 1; }));

    shortcut.Stop();
    // The portal hears of the closed session: no session holds the shortcut.
    ASSERT_TRUE(SpinUntil([&] { return bus.Press(PortalShortcut::kShortcutId) == 0u; }));
    // Gives any stray Activated signal 100 ms to arrive before the count is checked.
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
        // nullopt starts a daemon with no portal process on it.
        PrivateBus bus(c.portal);
        Reports reports;
        PortalShortcut shortcut(bus.bus(), "lusaflex", reports.Handlers());
        shortcut.Start();
        ASSERT_TRUE(SpinUntil([&] { return reports.status.has_value(); })) << c.what;
        EXPECT_EQ(*reports.status, c.status) << c.what << ": " << StatusName(*reports.status);
    }

    // No session bus at all (a headless session that started none).
    Reports reports;
    // A bus address whose socket does not exist, so the connection is never made.
    PortalShortcut shortcut(QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "none"),
                            "lusaflex", reports.Handlers());
    shortcut.Start();
    // Checked without spinning: with no connection, Start reports before it returns.
    ASSERT_TRUE(reports.status.has_value());
    EXPECT_EQ(*reports.status, PortalShortcut::Status::NoPortal);
}

}  // namespace
}  // namespace lusaflex::platform::wayland
