// GNOME's custom shortcut through the real gsettings, on its key-file back end
// in a folder of the test's own (GNOME's dconf keeps the same keys).
#include "platform/wayland/gnome_custom_shortcut.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtGlobal>

namespace lusaflex::platform::wayland {
namespace {

// The schema whose custom-keybindings list and per-entry keys the tests read and write.
const char* kMediaKeys = "org.gnome.settings-daemon.plugins.media-keys";

// Points gsettings, here and in the code under test, at a key file in a temporary folder, so the
// user's real settings are never touched.
class GnomeSettings {
  public:
    GnomeSettings() {
        qputenv("GSETTINGS_BACKEND", "keyfile");
        qputenv("XDG_CONFIG_HOME", home_.path().toUtf8());
        // A colon-separated desktop list that contains GNOME.
        qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    }
    // Unsets the variables instead of restoring any value they had before.
    ~GnomeSettings() {
        qunsetenv("GSETTINGS_BACKEND");
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CURRENT_DESKTOP");
    }
    // Returns gsettings' printed form, quotes included, for example "'<Super><Alt>c'".
    static QString Get(const QString& schema, const QString& key) {
        QProcess process;
        process.start("gsettings", {"get", schema, key});
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    static void Set(const QString& schema, const QString& key, const QString& value) {
        QProcess process;
        process.start("gsettings", {"set", schema, key, value});
        process.waitForFinished();
        // The assertion only ends Set itself, not the calling test.
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }
    QString path() const { return home_.path(); }

  private:
    QTemporaryDir home_;
};

TEST(GnomeCustomShortcut, AddsOurCommandOnceAndKeepsTheUsersOwnShortcuts) {
    GnomeSettings settings;
    const QString mine =
        "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/";
    const QString entry = QString(kMediaKeys) + ".custom-keybinding:";
    // A user's own entry comes first, so the test can check it is kept and stays first.
    settings.Set(kMediaKeys, "custom-keybindings", "['" + mine + "']");
    settings.Set(entry + mine, "command", "'gnome-terminal'");

    // A path with a space is quoted for the shell.
    const QString command = ShellCommand({"/opt/my programs/lusaflex", "--consulta-selecao"});
    EXPECT_EQ(command, "'/opt/my programs/lusaflex' --consulta-selecao");
    GnomeCustomShortcut shortcut(command);
    ASSERT_TRUE(shortcut.Available());
    EXPECT_FALSE(shortcut.Present());

    ASSERT_TRUE(shortcut.Add());
    EXPECT_TRUE(shortcut.Present());
    // Our entry is appended after the user's, not put in its place.
    const QString ours = GnomeCustomShortcut::kPath;
    EXPECT_EQ(GnomeCustomShortcut::ParseStringList(settings.Get(kMediaKeys, "custom-keybindings")),
              QStringList({mine, ours}));
    // gsettings prints a string that contains single quotes between double quotes.
    EXPECT_EQ(settings.Get(entry + ours, "command"),
              "\"'/opt/my programs/lusaflex' --consulta-selecao\"");
    EXPECT_EQ(settings.Get(entry + ours, "binding"), "'<Super><Alt>c'");

    // Added again (a second run): still one entry of ours.
    ASSERT_TRUE(shortcut.Add());
    // The path is listed once, not appended a second time.
    EXPECT_EQ(GnomeCustomShortcut::ParseStringList(settings.Get(kMediaKeys, "custom-keybindings")),
              QStringList({mine, ours}));
}

TEST(GnomeCustomShortcut, TheUsersOwnBindingOfOurCommandCountsAndADesktopWithoutItSaysNo) {
    GnomeSettings settings;
    const QString theirs = "/custom-keybindings/mine/";
    settings.Set(kMediaKeys, "custom-keybindings", "['" + theirs + "']");
    settings.Set(QString(kMediaKeys) + ".custom-keybinding:" + theirs, "command",
                 "'lusaflex --lookup-selection'");
    // The user's entry at another path with another option still counts as present.
    EXPECT_TRUE(GnomeCustomShortcut("lusaflex --consulta-selecao").Present());

    // GNOME's settings on another desktop, where no daemon binds them.
    qputenv("XDG_CURRENT_DESKTOP", "sway");
    EXPECT_FALSE(GnomeCustomShortcut("lusaflex --consulta-selecao").Available());
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");

    // A desktop without GNOME's settings daemon has no such settings.
    const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
    // A data folder holding no schemas hides the media-keys schema, so neither checking nor adding
    // can work.
    qputenv("XDG_DATA_DIRS", settings.path().toUtf8());
    GnomeCustomShortcut elsewhere("lusaflex --consulta-selecao");
    EXPECT_FALSE(elsewhere.Available());
    EXPECT_FALSE(elsewhere.Add());
    // Restores the previous value, so later tests still find the schemas.
    qputenv("XDG_DATA_DIRS", dataDirs);
}

TEST(GnomeCustomShortcut, ReadsStringListsAsGsettingsPrintsThem) {
    struct Case {
        QString printed;
        QStringList items;
    };
    const Case cases[] = {
        {"@as []", {}},
        {"['/a/']", {"/a/"}},
        {"['/a/', '/b c/']", {"/a/", "/b c/"}},
        {R"(['it\'s'])", {"it's"}},
    };
    // "@as []" is how gsettings prints a typed empty list, and a backslash-escaped quote is read
    // as a quote.
    for (const Case& c : cases) EXPECT_EQ(GnomeCustomShortcut::ParseStringList(c.printed), c.items);
}

}  // namespace
}  // namespace lusaflex::platform::wayland
