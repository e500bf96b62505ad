#pragma once
// The capture's trigger on a Wayland session: the program's global shortcut
// through the desktop's portal, else a custom shortcut of GNOME running
// `lusaflex --consulta-selecao` (which the running instance hears from a
// second start, as on every session). Switched with the capture, like the
// CTRL + right click, which stays on for the X11 applications of the session.
#include <functional>
#include <memory>

#include "platform/capture_trigger.h"
#include "platform/wayland/gnome_custom_shortcut.h"
#include "platform/wayland/portal_shortcut.h"
#include "platform/word_source.h"

namespace lusaflex::platform::wayland {

class ShortcutTrigger final : public CaptureTrigger {
  public:
    // gesture: the trigger of the session's X11 applications, switched along
    // (may be null); source: where a request's word comes from; requested:
    // tells the core that a capture of source's word is asked for.
    ShortcutTrigger(CaptureTrigger* gesture, WordSource& source,
                    std::function<void(WordSource&)> requested, QDBusConnection bus, QString appId,
                    GnomeCustomShortcut gnome);
    ~ShortcutTrigger() override;

    TriggerStart Start() override;
    void Stop() override;

    // The user agreed to GNOME's custom shortcut being added. True when it was.
    bool AddBinding();

  private:
    void Request();

    CaptureTrigger* gesture_;
    WordSource& source_;
    std::function<void(WordSource&)> requested_;
    GnomeCustomShortcut gnome_;
    std::unique_ptr<PortalShortcut> portal_;
    bool on_ = false;
    // GNOME's binding is offered once a run: a No is not asked again until the
    // next start of the program, which keeps no file of its own to remember it.
    bool offered_ = false;
};

}  // namespace lusaflex::platform::wayland
