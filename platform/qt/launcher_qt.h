#pragma once
// The document launcher and the desktop shortcut maker: "start.exe FILE"
// opens FILE with xdg-open, started with an argument vector (no shell) in the
// program's directory; a shortcut is a .desktop launcher on the desktop.
#include <QString>
#include <QStringList>

#include "platform/launcher.h"

namespace lusaflex::platform::qt {

class LauncherQt final : public Launcher {
public:
    // programDir: where relative documents are found and where a shortcut's
    // program lies; programFile: the running program; opener: the desktop's
    // document opener; desktopDir: where shortcuts go (empty: ask xdg-user-dir).
    LauncherQt(QString programDir, QString programFile, QString opener = QStringLiteral("xdg-open"),
               QString desktopDir = {});

    // Throws PlatformError when the command cannot be started.
    double Shell(std::string_view commandLine, std::int16_t windowStyle) override;
    // Returns 1 when the launcher was written, 0 otherwise.
    std::int32_t fCreateShellLink(std::string_view folder, std::string_view linkName,
                                  std::string_view targetPath, std::string_view arguments) override;

    // The program and arguments a command line starts.
    struct Command {
        QString program;
        QStringList arguments;
    };
    Command ParseCommandLine(std::string_view commandLine) const;

private:
    QString DesktopDir() const;

    QString programDir_;
    QString programFile_;
    QString opener_;
    QString desktopDir_;
};

}  // namespace lusaflex::platform::qt
