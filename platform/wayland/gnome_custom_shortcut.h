#pragma once
// The program's command as a custom shortcut of GNOME (43 to 47 have no
// portal for global shortcuts): an entry of the media-keys settings, which
// GNOME's settings daemon binds to the keys, as the user's own custom
// shortcuts in Settings → Keyboard are. Written through `gsettings`, so the
// desktop's own settings back end keeps it.
#include <QString>
#include <QStringList>

namespace lusaflex::platform::wayland {

class GnomeCustomShortcut {
  public:
    // command: the command line GNOME runs on the keys.
    explicit GnomeCustomShortcut(QString command);

    // The desktop is GNOME, and keeps custom shortcuts this way.
    bool Available() const;
    // A custom shortcut runs our lookup of the selection already (ours, or
    // one the user made with our command).
    bool Present() const;
    // Adds ours, on the default keys, keeping the user's others. True when done.
    bool Add() const;

    // Where ours is kept in GNOME's settings; the manual tells how to remove it.
    static constexpr const char* kPath =
        "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/lusaflex/";
    // GNOME's notation of the same keys the portal is asked for.
    static constexpr const char* kBinding = "<Super><Alt>c";

    // A list of strings as gsettings prints it ("@as []", "['a', 'b']").
    static QStringList ParseStringList(const QString& printed);

  private:
    QString command_;
};

// The command line that runs program with arguments, quoted for the shell
// syntax desktops parse commands with.
QString ShellCommand(const QStringList& argv);

}  // namespace lusaflex::platform::wayland
