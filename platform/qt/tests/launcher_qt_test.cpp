#include "platform/qt/launcher_qt.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include "platform/failure.h"

namespace lusaflex::platform::qt {
namespace {

TEST(LauncherQt, CommandLinesStartTheOpenerWithTheDocumentAsOneArgument) {
    const LauncherQt launcher("/opt/lusaflex", "/opt/lusaflex/lusaflex", "opener");
    struct Case {
        const char* line;
        QString program;
        QStringList arguments;
    };
    const Case cases[] = {
        {"start.exe lsfhelp.htm", "opener", {"lsfhelp.htm"}},
        {"start.exe lsfhelp.txt", "opener", {"lsfhelp.txt"}},
        {"START.EXE ajuda do programa.htm", "opener", {"ajuda do programa.htm"}},  // nothing quotes it
        {"start.exe docs\\lsfhelp.htm", "opener", {"docs/lsfhelp.htm"}},
        {"mousepad \"um arquivo.txt\" -q", "mousepad", {"um arquivo.txt", "-q"}},
    };
    for (const Case& c : cases) {
        const auto command = launcher.ParseCommandLine(c.line);
        EXPECT_EQ(command.program, c.program) << c.line;
        EXPECT_EQ(command.arguments, c.arguments) << c.line;
    }
    EXPECT_THROW(launcher.ParseCommandLine("start.exe"), PlatformError);
    EXPECT_THROW(launcher.ParseCommandLine("   "), PlatformError);
}

TEST(LauncherQt, ShellStartsTheOpenerInTheProgramsDirectoryWithoutAShell) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A stand-in opener that writes down where it ran and what it was given.
    const QString opener = dir.filePath("opener");
    {
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n{ pwd; printf '%s\\n' \"$@\"; } > \"$0.out.tmp\" && mv \"$0.out.tmp\" \"$0.out\"\n");
    }
    QFile::setPermissions(opener, QFile::permissions(opener) | QFileDevice::ExeOwner);
    LauncherQt launcher(dir.path(), dir.filePath("lusaflex"), opener);

    EXPECT_GT(launcher.Shell("start.exe lsfhelp.htm; rm -rf x", vbHide), 0);
    QFile out(opener + ".out");
    for (int i = 0; i < 100 && !out.exists(); ++i) QThread::msleep(20);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(out.readAll()),
              QDir(dir.path()).canonicalPath() + "\nlsfhelp.htm; rm -rf x\n");

    LauncherQt withoutOpener(dir.path(), dir.filePath("lusaflex"), dir.filePath("no-such-opener"));
    EXPECT_THROW(withoutOpener.Shell("start.exe lsfhelp.htm", vbHide), PlatformError);
}

QString ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(LauncherQt, ShortcutIsAnExecutableDesktopLauncherOfTheRunningProgram) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString programDir = dir.filePath("pasta $do programa");
    QDir().mkpath(programDir);
    const QString program = programDir + "/lusaflex";
    QFile(program).open(QIODevice::WriteOnly);
    const QString desktop = dir.filePath("Área de Trabalho");
    LauncherQt launcher(programDir, program, "xdg-open", desktop);

    // The Windows program's name does not exist here: the launcher starts us.
    const std::string target = (programDir + "\\Vorlan.exe").toStdString();
    EXPECT_EQ(launcher.fCreateShellLink("..\\..\\Desktop", "Lusaflex", target, ""), 1);
    const QString path = desktop + "/Lusaflex.desktop";
    const QString entry = ReadAll(path);
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nType=Application\n"));
    EXPECT_TRUE(entry.contains("\nName=Lusaflex\n"));
    EXPECT_TRUE(entry.contains("\nExec=\"" + dir.path() + "/pasta \\\\$do programa/lusaflex\"\n"))
        << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nPath=" + programDir + "\n"));
    EXPECT_TRUE(QFileInfo(path).isExecutable());

    // Made again, it is replaced, not doubled.
    EXPECT_EQ(launcher.fCreateShellLink("..\\..\\Desktop", "Lusaflex", target, ""), 1);
    EXPECT_EQ(ReadAll(path), entry);
    EXPECT_EQ(QDir(desktop).entryList(QDir::Files).size(), 1);
}

}  // namespace
}  // namespace lusaflex::platform::qt
