/*
 * Turns presses of the program's global shortcut into capture requests and reports how the trigger
 * could be had. Start switches on the optional X11 gesture, asks the portal to bind and waits up
 * to a minute in a nested event loop for the answer. Only a Bound answer keeps the portal session;
 * any other answer, or none, stops it and falls back to GNOME's custom shortcut. The portal's
 * activated handler calls Request, which passes the word source on only while on_ is set, so a
 * press after Stop asks for nothing.
 */
#include "platform/wayland/shortcut_trigger.h"

#include <QEventLoop>
#include <QTimer>
#include <optional>

namespace lusaflex::platform::wayland {

namespace {

// The portal may show the user a dialog to confirm the keys: Start waits for
// the answer this long, handling events meanwhile.
constexpr int kPortalAnswerMs = 60'000;

}  // namespace

ShortcutTrigger::ShortcutTrigger(CaptureTrigger* gesture, WordSource& source,
                                 std::function<void(WordSource&)> requested, QDBusConnection bus,
                                 QString appId, GnomeCustomShortcut gnome)
    : gesture_(gesture),
      source_(source),
      requested_(std::move(requested)),
      gnome_(std::move(gnome)),
      portal_(std::make_unique<PortalShortcut>(
          std::move(bus), std::move(appId),
          PortalShortcut::Handlers{.activated = [this] { Request(); }, .started = {}})) {}

ShortcutTrigger::~ShortcutTrigger() = default;

TriggerStart ShortcutTrigger::Start() {
    if (gesture_ != nullptr) gesture_->Start();
    on_ = true;

    std::optional<PortalShortcut::Status> status;
    QEventLoop wait;
    QTimer::singleShot(kPortalAnswerMs, &wait, &QEventLoop::quit);
    // The handler captures locals by reference, so it is cleared after the wait, before they go
    // out of scope.
    portal_->SetStarted([&](PortalShortcut::Status s, const QString&) {
        status = s;
        wait.quit();
    });
    portal_->Start();
    // The answer may already have come inside portal_->Start(), and a quit before exec does not
    // end a later exec, so the loop would then run the full minute.
    if (!status) wait.exec();
    portal_->SetStarted({});
    // A timeout leaves status empty, which is not Bound, so it falls through like a refusal.
    if (status == PortalShortcut::Status::Bound) return TriggerStart::Listening;
    portal_->Stop();

    if (gnome_.Available()) {
        if (gnome_.Present()) return TriggerStart::Listening;
        // Only the first fallback of a run returns CanAddBinding; every later Start without a
        // binding says NeedsBinding.
        if (!offered_) {
            offered_ = true;
            return TriggerStart::CanAddBinding;
        }
    }
    return TriggerStart::NeedsBinding;
}

void ShortcutTrigger::Stop() {
    on_ = false;
    portal_->Stop();
    if (gesture_ != nullptr) gesture_->Stop();
}

bool ShortcutTrigger::AddBinding() { return gnome_.Add(); }

void ShortcutTrigger::Request() {
    if (on_ && requested_) requested_(source_);
}

}  // namespace lusaflex::platform::wayland
