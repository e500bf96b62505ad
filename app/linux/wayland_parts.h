#pragma once
// The Wayland room's trigger as both Wayland compositions make it: the
// desktop's shortcut through the portal, else GNOME's custom shortcut running
// `lusaflex --consulta-selecao`.
#include <memory>

#include "platform/wayland/selection_word_source.h"
#include "platform/wayland/shortcut_trigger.h"
#include "ui/event_dispatcher.h"

namespace lusaflex::app {

// gesture: the X11 applications' trigger, switched along (null without XWayland).
std::unique_ptr<platform::wayland::ShortcutTrigger> MakeShortcutTrigger(
    platform::CaptureTrigger* gesture, platform::WordSource& selection,
    ui::EventDispatcher& dispatcher);

}  // namespace lusaflex::app
