// The Wayland trigger over the tests' own portal on a private bus, and
// GNOME's custom shortcut through gsettings' key-file back end.
#include "platform/wayland/shortcut_trigger.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtGlobal>

#include "platform/fake/call_log.h"
#include "platform/fake/fake_companions.h"
#include "platform/wayland/tests/private_bus.h"

namespace lusaflex::platform::wayland {
namespace {

class ShortcutTriggerTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureApplication(); }

    // A trigger on this bus, with the session's X11 gesture beside it.
    std::unique_ptr<ShortcutTrigger> MakeTrigger(QDBusConnection bus) {
        return std::make_unique<ShortcutTrigger>(
            &gesture_, source_, [this](WordSource& asked) { requests_.push_back(&asked); },
            std::move(bus), "lusaflex", GnomeCustomShortcut("lusaflex --consulta-selecao"));
    }

    fake::CallLog log_;
    fake::FakeCaptureTrigger gesture_{log_};
    fake::FakeWordSource source_{log_, false};
    std::vector<WordSource*> requests_;
};

TEST_F(ShortcutTriggerTest, ThePortalShortcutAsksForTheSelectionWhileCaptureIsOn) {
    PrivateBus bus(QStringList{});
    auto trigger = MakeTrigger(bus.bus());

    EXPECT_EQ(trigger->Start(), TriggerStart::Listening);
    EXPECT_TRUE(gesture_.running) << "X11 applications keep CTRL + right click";
    ASSERT_EQ(bus.Press(PortalShortcut::kShortcutId), 1u);
    ASSERT_TRUE(SpinUntil([&] { return requests_.size() == 1; }));
    EXPECT_EQ(requests_[0], &source_);

    trigger->Stop();
    EXPECT_FALSE(gesture_.running);
    ASSERT_TRUE(SpinUntil([&] { return bus.Press(PortalShortcut::kShortcutId) == 0u; }));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(requests_.size(), 1u) << "the shortcut is unbound while capture is off";
}

TEST_F(ShortcutTriggerTest, WithoutAPortalGnomeIsOfferedItsCustomShortcutOnceAndOthersAreTold) {
    QTemporaryDir home;
    qputenv("GSETTINGS_BACKEND", "keyfile");
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());

    // sway, Hyprland without a portal: the user has to bind the command.
    qputenv("XDG_CURRENT_DESKTOP", "sway");
    PrivateBus noPortal(std::nullopt);
    auto trigger = MakeTrigger(noPortal.bus());
    EXPECT_EQ(trigger->Start(), TriggerStart::NeedsBinding);

    // GNOME 43-47: the offer once a run; a No leaves the user to bind it.
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    auto onGnome = MakeTrigger(noPortal.bus());
    EXPECT_EQ(onGnome->Start(), TriggerStart::CanAddBinding);
    onGnome->Stop();
    EXPECT_EQ(onGnome->Start(), TriggerStart::NeedsBinding);
    // A Yes: the shortcut is there from now on, this run and the next.
    ASSERT_TRUE(onGnome->AddBinding());
    EXPECT_EQ(onGnome->Start(), TriggerStart::Listening);
    EXPECT_EQ(MakeTrigger(noPortal.bus())->Start(), TriggerStart::Listening);

    qunsetenv("GSETTINGS_BACKEND");
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CURRENT_DESKTOP");
}

}  // namespace
}  // namespace lusaflex::platform::wayland
