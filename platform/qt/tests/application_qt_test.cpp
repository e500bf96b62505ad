#include "platform/qt/application_qt.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

namespace lusaflex::platform::qt {
namespace {

TEST(ApplicationQt, OneInstancePerLockAndAKilledHolderDoesNotBlockTheNext) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString lock = dir.filePath("run/lusaflex.lock");
    {
        ApplicationQt first(lock, nullptr);
        EXPECT_FALSE(first.PrevInstance());
        ApplicationQt second(lock, nullptr);
        EXPECT_TRUE(second.PrevInstance());
    }
    {
        ApplicationQt afterTheFirstEnded(lock, nullptr);
        EXPECT_FALSE(afterTheFirstEnded.PrevInstance());
    }

    // A holder killed without a chance to clean up leaves its lock file behind.
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ApplicationQt killed(lock, nullptr);
        _exit(killed.PrevInstance() ? 1 : 0);  // no destructor: the file stays
    }
    int status = 0;
    waitpid(holder, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFile::exists(lock));
    ApplicationQt next(lock, nullptr);
    EXPECT_FALSE(next.PrevInstance());
}

// Only a live holder means "already running": a lock that cannot be taken for
// any other reason lets the program run.
TEST(ApplicationQt, ALockThatCannotBeTakenForAnotherReasonIsNoRunningInstance) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A plain file where the lock's folder should be: no lock can be made under
    // it, for root too (file permissions would not stop root).
    QFile plain(dir.filePath("run"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    ApplicationQt underAFile(dir.filePath("run/lusaflex.lock"), nullptr);
    EXPECT_FALSE(underAFile.PrevInstance());

    // A lock file that names no process (damaged, long ago), taken over.
    const QString damaged = dir.filePath("damaged.lock");
    QFile garbage(damaged);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a lock\n");
    garbage.flush();
    ASSERT_TRUE(garbage.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                    QFileDevice::FileModificationTime));
    garbage.close();
    ApplicationQt overDamage(damaged, nullptr);
    EXPECT_FALSE(overDamage.PrevInstance());
    ApplicationQt second(damaged, nullptr);
    EXPECT_TRUE(second.PrevInstance()) << "the damaged lock was not taken over";
}

TEST(ApplicationQt, LockIsPerDisplay) {
    const QByteArray saved = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":7.0");
    const QString screen0 = ApplicationQt::DefaultLockPath();
    qputenv("DISPLAY", ":7");
    const QString same = ApplicationQt::DefaultLockPath();
    qputenv("DISPLAY", ":8");
    const QString other = ApplicationQt::DefaultLockPath();
    qputenv("DISPLAY", saved);
    EXPECT_EQ(screen0, same);
    EXPECT_NE(screen0, other);
}

TEST(ApplicationQt, EndRunsTheBackEndsEndOnce) {
    QTemporaryDir dir;
    int ended = 0;
    ApplicationQt app(dir.filePath("l.lock"), [&] { ++ended; });
    app.End();
    app.End();
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace lusaflex::platform::qt
