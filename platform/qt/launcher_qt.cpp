#include "platform/qt/launcher_qt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/failure.h"

namespace lusaflex::platform::qt {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The program speaks of paths with the Windows separator.
QString LocalPath(std::string_view path) {
    QString local = FromUtf8(path);
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return local;
}

// One argument of a desktop entry's Exec key, quoted and escaped twice: once
// for Exec, once for the string value that holds it.
QString ExecArgument(const QString& argument) {
    QString quoted;
    for (const QChar ch : argument) {
        if (ch == QLatin1Char('"') || ch == QLatin1Char('`') || ch == QLatin1Char('$') ||
            ch == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
        }
        quoted += ch;
    }
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

LauncherQt::LauncherQt(QString programDir, QString programFile, QString opener, QString desktopDir)
    : programDir_(std::move(programDir)),
      programFile_(std::move(programFile)),
      opener_(std::move(opener)),
      desktopDir_(std::move(desktopDir)) {}

LauncherQt::Command LauncherQt::ParseCommandLine(std::string_view commandLine) const {
    const QString line = FromUtf8(commandLine).trimmed();
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    const QString first = blank < 0 ? line : line.left(blank);
    if (first.compare(QStringLiteral("start.exe"), Qt::CaseInsensitive) == 0 ||
        first.compare(QStringLiteral("start"), Qt::CaseInsensitive) == 0) {
        // The document is the whole rest of the line, blanks included: nothing quotes it.
        if (blank < 0) throw PlatformError("start.exe: no document named");
        return {opener_, {LocalPath(line.mid(blank + 1).toStdString())}};
    }
    QStringList words = QProcess::splitCommand(line);
    if (words.isEmpty()) throw PlatformError("empty command line");
    const QString program = words.takeFirst();
    return {program, words};
}

double LauncherQt::Shell(std::string_view commandLine, std::int16_t /*windowStyle*/) {
    const Command command = ParseCommandLine(commandLine);
    qint64 pid = 0;
    if (!QProcess::startDetached(command.program, command.arguments, programDir_, &pid)) {
        throw PlatformError("cannot start " + command.program.toStdString());
    }
    return static_cast<double>(pid);
}

QString LauncherQt::DesktopDir() const {
    if (!desktopDir_.isEmpty()) return desktopDir_;
    QProcess query;
    query.start(QStringLiteral("xdg-user-dir"), {QStringLiteral("DESKTOP")});
    if (query.waitForFinished(3000) && query.exitStatus() == QProcess::NormalExit &&
        query.exitCode() == 0) {
        const QString dir = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
        if (!dir.isEmpty()) return dir;
    }
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

std::int32_t LauncherQt::fCreateShellLink(std::string_view folder, std::string_view linkName,
                                           std::string_view targetPath,
                                           std::string_view arguments) {
    // A folder ending in "Desktop" ("..\..\Desktop" on Windows) is the user's
    // desktop wherever it lies; any other folder is relative to the program.
    const QString folderPath = LocalPath(folder);
    const QString dir = QFileInfo(folderPath).fileName().compare(QStringLiteral("Desktop"),
                                                                  Qt::CaseInsensitive) == 0
                            ? DesktopDir()
                            : QDir(programDir_).absoluteFilePath(folderPath);
    if (dir.isEmpty() || !QDir().mkpath(dir)) return 0;

    // A target named after the Windows program does not exist here: the
    // shortcut starts the running program instead of pointing nowhere.
    QString target = LocalPath(targetPath);
    if (!QFileInfo(target).isFile()) target = programFile_;
    const QString icon = QDir(programDir_).absoluteFilePath(QStringLiteral("ZEV.ico"));

    QString exec = ExecArgument(target);
    if (!arguments.empty()) exec += QLatin1Char(' ') + FromUtf8(arguments);
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    entry += QStringLiteral("Name=") + FromUtf8(linkName) + QLatin1Char('\n');
    entry += QStringLiteral("Comment=Dicionário de conjugação de verbos\n");
    entry += QStringLiteral("Exec=") + exec + QLatin1Char('\n');
    entry += QStringLiteral("Path=") + QFileInfo(target).absolutePath() + QLatin1Char('\n');
    if (QFileInfo(icon).isFile()) entry += QStringLiteral("Icon=") + icon + QLatin1Char('\n');
    entry += QStringLiteral("Terminal=false\n");

    QFile file(QDir(dir).absoluteFilePath(FromUtf8(linkName) + QStringLiteral(".desktop")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    const QByteArray bytes = entry.toUtf8();
    if (file.write(bytes) != bytes.size()) return 0;
    file.close();
    // Desktops start only launchers their owner may execute.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser |
                        QFileDevice::ExeGroup | QFileDevice::ExeOther);
    return 1;
}

}  // namespace lusaflex::platform::qt
