/*
 * Installs the program's command as a GNOME custom keyboard shortcut by running the gsettings tool
 * as a child process and parsing what it prints. Every query and write goes through Gsettings,
 * which waits up to five seconds and counts a run as ok only on a normal exit with code zero.
 * Available checks the desktop and the schema. Present reads the command of each listed
 * custom-keybinding path. Add writes the entry's name, command and binding, and appends its path
 * to the list only after all three writes succeed. Strings cross the tool in its quoted text form
 * through Quote, Unquote and ParseStringList.
 */
#include "platform/wayland/gnome_custom_shortcut.h"

#include <QProcess>
#include <QRegularExpression>

namespace lusaflex::platform::wayland {

namespace {

const QString kSchema = QStringLiteral("org.gnome.settings-daemon.plugins.media-keys");
const QString kEntrySchema =
    QStringLiteral("org.gnome.settings-daemon.plugins.media-keys.custom-keybinding");

struct Answer {
    bool ok = false;
    QString out;
};

// Runs gsettings and returns its trimmed standard output. A run longer than 5000 ms is killed and
// reaped, and yields the default Answer: ok false, empty output.
Answer Gsettings(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("gsettings"), arguments);
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // A crash or a non-zero exit keeps whatever was printed but marks it not ok.
    return {process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            QString::fromUtf8(process.readAllStandardOutput()).trimmed()};
}

// A string as gsettings prints it: 'text' with \' and \\ escaped.
QString Unquote(const QString& printed) {
    // Text that does not start with a quote, or is shorter than two characters, comes back
    // unchanged.
    if (printed.size() < 2 || printed.front() != QLatin1Char('\'')) return printed;
    QString text;
    // Walks the characters between the outer quotes. A backslash is dropped and the character
    // after it kept, so 'it\'s' becomes it's. The i + 2 test keeps a backslash that sits just
    // before the closing quote as an ordinary character.
    for (qsizetype i = 1; i + 1 < printed.size(); ++i) {
        if (printed[i] == QLatin1Char('\\') && i + 2 < printed.size()) ++i;
        text += printed[i];
    }
    return text;
}

QString Quote(const QString& text) {
    QString escaped = text;
    // Backslashes are doubled before quotes are escaped; in the other order, the backslash added
    // for each quote would be doubled too.
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    escaped.replace(QLatin1String("'"), QLatin1String("\\'"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// gsettings addresses a relocatable schema at a given path as schema:path.
QString Entry(const QString& path) { return kEntrySchema + QLatin1Char(':') + path; }

QStringList Paths() {
    const Answer listed =
        Gsettings({QStringLiteral("get"), kSchema, QStringLiteral("custom-keybindings")});
    // A failed query reads as no custom shortcuts at all.
    return listed.ok ? GnomeCustomShortcut::ParseStringList(listed.out) : QStringList{};
}

// Matches on the program name and either spelling of the lookup option, so a shortcut the user
// made by hand with the same command also counts.
bool RunsOurLookup(const QString& command) {
    return command.contains(QLatin1String("lusaflex")) &&
           (command.contains(QLatin1String("--consulta-selecao")) ||
            command.contains(QLatin1String("--lookup-selection")));
}

}  // namespace

GnomeCustomShortcut::GnomeCustomShortcut(QString command) : command_(std::move(command)) {}

bool GnomeCustomShortcut::Available() const {
    // Other desktops may have GNOME's settings installed without its daemon to bind them.
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // XDG_CURRENT_DESKTOP may list several colon-separated names, e.g. ubuntu:GNOME; any one of
    // them equal to GNOME, in any letter case, is enough.
    if (!desktops.contains(QLatin1String("GNOME"), Qt::CaseInsensitive)) return false;
    const Answer keys = Gsettings({QStringLiteral("list-keys"), kSchema});
    // list-keys prints one key per line; the key must appear among them.
    return keys.ok &&
           keys.out.split(QLatin1Char('\n')).contains(QLatin1String("custom-keybindings"));
}

bool GnomeCustomShortcut::Present() const {
    // Runs gsettings once per listed path; a path whose command cannot be read is skipped rather
    // than ending the search.
    for (const QString& path : Paths()) {
        const Answer command =
            Gsettings({QStringLiteral("get"), Entry(path), QStringLiteral("command")});
        if (command.ok && RunsOurLookup(Unquote(command.out))) return true;
    }
    return false;
}

bool GnomeCustomShortcut::Add() const {
    const QString path = QString::fromLatin1(kPath);
    const QString entry = Entry(path);
    // The && chain stops at the first failed write, and any keys written before it stay written.
    const bool written =
        Gsettings({QStringLiteral("set"), entry, QStringLiteral("name"),
                   Quote(QStringLiteral("Lusaflex: consultar a palavra selecionada"))})
            .ok &&
        Gsettings({QStringLiteral("set"), entry, QStringLiteral("command"), Quote(command_)}).ok &&
        Gsettings({QStringLiteral("set"), entry, QStringLiteral("binding"),
                   Quote(QString::fromLatin1(kBinding))})
            .ok;
    if (!written) return false;
    QStringList paths = Paths();
    // The path is already listed, e.g. from an earlier Add, so rewriting its keys above was
    // enough; appending it again would list it twice.
    if (paths.contains(path)) return true;
    paths.append(path);
    QStringList quoted;
    for (const QString& p : paths) quoted.append(Quote(p));
    // Writes the whole list back in gsettings' text form, e.g. ['/a/', '/b/'], with the user's
    // entries in their order and ours last.
    return Gsettings({QStringLiteral("set"), kSchema, QStringLiteral("custom-keybindings"),
                      QLatin1Char('[') + quoted.join(QLatin1String(", ")) + QLatin1Char(']')})
        .ok;
}

QStringList GnomeCustomShortcut::ParseStringList(const QString& printed) {
    QStringList items;
    // Each match is one single-quoted item with its escapes intact. The "@as" prefix of an empty
    // list holds no quotes, so "@as []" yields no items.
    static const QRegularExpression item(QStringLiteral(R"('((?:[^'\\]|\\.)*)')"));
    for (auto match = item.globalMatch(printed); match.hasNext();) {
        // captured(0) includes the surrounding quotes, which Unquote strips while resolving
        // escapes.
        items.append(Unquote(match.next().captured(0)));
    }
    return items;
}

// Words made only of letters, digits and _./=:+- stay bare. Any other word, including an empty
// one, is single-quoted, and each ' inside it becomes '\'' (close the quote, an escaped quote,
// reopen). For example, it's becomes 'it'\''s'.
QString ShellCommand(const QStringList& argv) {
    static const QRegularExpression plain(QStringLiteral(R"(^[A-Za-z0-9_./=:+-]+$)"));
    QStringList words;
    for (const QString& word : argv) {
        if (plain.match(word).hasMatch()) {
            words.append(word);
        } else {
            QString quoted = word;
            quoted.replace(QLatin1String("'"), QLatin1String("'\\''"));
            words.append(QLatin1Char('\'') + quoted + QLatin1Char('\''));
        }
    }
    return words.join(QLatin1Char(' '));
}

}  // namespace lusaflex::platform::wayland
