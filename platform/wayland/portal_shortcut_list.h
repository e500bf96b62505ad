#pragma once
// Shortcuts as the GlobalShortcuts portal passes them on the bus, a(sa{sv}):
// each an id and its properties (description, preferred_trigger,
// trigger_description).
#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace lusaflex::platform::wayland {

struct PortalShortcutEntry {
    QString id;
    QVariantMap properties;
};
using PortalShortcutList = QList<PortalShortcutEntry>;

inline QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcutEntry& entry) {
    argument.beginStructure();
    argument << entry.id << entry.properties;
    argument.endStructure();
    return argument;
}

inline const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcutEntry& entry) {
    argument.beginStructure();
    argument >> entry.id >> entry.properties;
    argument.endStructure();
    return argument;
}

// Once per process, before the first call that carries shortcuts.
void RegisterPortalShortcutTypes();

}  // namespace lusaflex::platform::wayland

Q_DECLARE_METATYPE(lusaflex::platform::wayland::PortalShortcutEntry)
