/*
 * Builds the Wayland shortcut trigger: each press asks the dispatcher for a capture from the
 * selection, and a GNOME custom shortcut runs this same executable with --consulta-selecao.
 */
#include "app/linux/wayland_parts.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include "platform/wayland/gnome_custom_shortcut.h"

namespace lusaflex::app {

std::unique_ptr<platform::wayland::ShortcutTrigger> MakeShortcutTrigger(
    platform::CaptureTrigger* gesture, platform::WordSource& selection,
    ui::EventDispatcher& dispatcher) {
    namespace wayland = platform::wayland;
    // The lambda holds dispatcher by reference, so the dispatcher must outlive the returned
    // trigger.
    return std::make_unique<wayland::ShortcutTrigger>(
        gesture, selection,
        [&dispatcher](platform::WordSource& source) { dispatcher.CaptureRequested(source); },
        QDBusConnection::sessionBus(), QStringLiteral(LUSAFLEX_APP_ID),
        wayland::GnomeCustomShortcut(wayland::ShellCommand(
            {QCoreApplication::applicationFilePath(), QStringLiteral("--consulta-selecao")})));
}

}  // namespace lusaflex::app
