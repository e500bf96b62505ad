/*
 * Tests LauncherQt with a script in the temporary folder that records its working directory and
 * arguments. OpenDocument must run the opener in the program's directory, give it the document as
 * one argument with backslashes turned into slashes and no shell parsing, and throw PlatformError
 * for an empty name or a missing opener. CreateDesktopShortcut must write an executable .desktop
 * entry that a second call replaces.
 */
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

TEST(LauncherQt, TheOpenerGetsTheDocumentAsOneArgumentInTheProgramsDirectoryWithoutAShell) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A stand-in opener that writes down where it ran and what it was given.
    const QString opener = dir.filePath("opener");
    {
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes to a temporary file and then renames it, so the polling below never
        // reads a half-written output.
        script.write(
            "#!/bin/sh\n{ pwd; printf '%s\\n' \"$@\"; } > \"$0.out.tmp\" && mv \"$0.out.tmp\" "
            "\"$0.out\"\n");
    }
    QFile::setPermissions(opener, QFile::permissions(opener) | QFileDevice::ExeOwner);
    LauncherQt launcher(dir.path(), dir.filePath("lusaflex"), opener);

    struct Case {
        const char* document;
        QString argument;
    };
    // If a shell parsed the command line, the semicolon case would run a second command; the
    // expected output shows the text arriving literally as one argument.
    const Case cases[] = {
        {"lsfhelp.htm", "lsfhelp.htm"},
        {"lsfhelp.txt", "lsfhelp.txt"},
        {"ajuda do programa.htm", "ajuda do programa.htm"},  // nothing quotes it
        {"docs\\lsfhelp.htm", "docs/lsfhelp.htm"},
        {"lsfhelp.htm; rm -rf x", "lsfhelp.htm; rm -rf x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        QFile out(opener + ".out");
        // The previous case's output is removed first, so the wait below cannot be satisfied by
        // it.
        out.remove();
        launcher.OpenDocument(c.document);
        // The opener may finish after OpenDocument returns, so the test polls up to 100 times at
        // 20 ms, two seconds in all, before reading.
        for (int i = 0; i < 100 && !out.exists(); ++i) QThread::msleep(20);
        ASSERT_TRUE(out.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(out.readAll()),
                  QDir(dir.path()).canonicalPath() + "\n" + c.argument + "\n");
    }
    EXPECT_THROW(launcher.OpenDocument(""), PlatformError);

    LauncherQt withoutOpener(dir.path(), dir.filePath("lusaflex"), dir.filePath("no-such-opener"));
    EXPECT_THROW(withoutOpener.OpenDocument("lsfhelp.htm"), PlatformError);
}

QString ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(LauncherQt, ShortcutIsAnExecutableDesktopLauncherOfTheRunningProgram) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The space and the '$' in the folder name test Exec's quoting: the path must be quoted and
    // the '$' escaped as \\$ in the file.
    const QString programDir = dir.filePath("pasta $do programa");
    QDir().mkpath(programDir);
    const QString program = programDir + "/lusaflex";
    QFile(program).open(QIODevice::WriteOnly);
    // A desktop folder with a non-ASCII name, given explicitly as the fourth argument.
    const QString desktop = dir.filePath("Área de Trabalho");
    LauncherQt launcher(programDir, program, "xdg-open", desktop);

    EXPECT_TRUE(launcher.CreateDesktopShortcut("Lusaflex"));
    const QString path = desktop + "/Lusaflex.desktop";
    const QString entry = ReadAll(path);
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nType=Application\n"));
    EXPECT_TRUE(entry.contains("\nName=Lusaflex\n"));
    EXPECT_TRUE(entry.contains("\nExec=\"" + dir.path() + "/pasta \\\\$do programa/lusaflex\"\n"))
        << entry.toStdString();
    // Path holds the program's directory unquoted, unlike Exec.
    EXPECT_TRUE(entry.contains("\nPath=" + programDir + "\n"));
    EXPECT_TRUE(QFileInfo(path).isExecutable());

    // Made again, it is replaced, not doubled.
    EXPECT_TRUE(launcher.CreateDesktopShortcut("Lusaflex"));
    EXPECT_EQ(ReadAll(path), entry);
    EXPECT_EQ(QDir(desktop).entryList(QDir::Files).size(), 1);
}

}  // namespace
}  // namespace lusaflex::platform::qt
