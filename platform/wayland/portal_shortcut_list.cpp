/*
 * Registers the shortcut entry and list types with Qt D-Bus so they can be marshalled and read
 * back.
 */
#include "platform/wayland/portal_shortcut_list.h"

#include <QDBusMetaType>

namespace lusaflex::platform::wayland {

void RegisterPortalShortcutTypes() {
    qDBusRegisterMetaType<PortalShortcutEntry>();
    qDBusRegisterMetaType<PortalShortcutList>();
}

}  // namespace lusaflex::platform::wayland
