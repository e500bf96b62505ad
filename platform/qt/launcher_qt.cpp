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

void LauncherQt::OpenDocument(std::string_view fileName) {
    // The whole name is one argument, blanks included: nothing quotes it.
    if (fileName.empty()) throw PlatformError("no document named");
    if (!QProcess::startDetached(opener_, {LocalPath(fileName)}, programDir_)) {
        throw PlatformError("cannot start " + opener_.toStdString());
    }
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

bool LauncherQt::CreateDesktopShortcut(std::string_view name) {
    const QString dir = DesktopDir();
    if (dir.isEmpty() || !QDir().mkpath(dir)) return false;

    const QString icon = QDir(programDir_).absoluteFilePath(QStringLiteral("ZEV.ico"));

    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    entry += QStringLiteral("Name=") + FromUtf8(name) + QLatin1Char('\n');
    entry += QStringLiteral("Comment=Dicionário de conjugação de verbos\n");
    entry += QStringLiteral("Exec=") + ExecArgument(programFile_) + QLatin1Char('\n');
    entry += QStringLiteral("Path=") + QFileInfo(programFile_).absolutePath() + QLatin1Char('\n');
    if (QFileInfo(icon).isFile()) entry += QStringLiteral("Icon=") + icon + QLatin1Char('\n');
    entry += QStringLiteral("Terminal=false\n");

    QFile file(QDir(dir).absoluteFilePath(FromUtf8(name) + QStringLiteral(".desktop")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray bytes = entry.toUtf8();
    if (file.write(bytes) != bytes.size()) return false;
    file.close();
    // Desktops start only launchers their owner may execute.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser |
                        QFileDevice::ExeGroup | QFileDevice::ExeOther);
    return true;
}

}  // namespace lusaflex::platform::qt
