#include "platform/qt/application_qt.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstdio>

#include "platform/failure.h"

namespace lusaflex::platform::qt {
namespace {

// A lock file that names no process is no instance's, unless it is so young
// that its owner may still be writing it.
bool Unreadable(const QString& lockPath) {
    qint64 pid = 0;
    QString host, app;
    if (QLockFile(lockPath).getLockInfo(&pid, &host, &app)) return false;
    const QFileInfo file(lockPath);
    return file.exists() && file.lastModified().secsTo(QDateTime::currentDateTime()) >= 2;
}

// Only a lock that a live instance holds means "already running". One that
// cannot be taken for another reason (a folder we cannot write, an unknown
// error) must not keep the user from the program: it runs without the lock.
bool HeldByAnother(QLockFile& lock, const QString& lockPath) {
    if (lock.tryLock(0)) return false;
    if (lock.error() == QLockFile::LockFailedError) {
        if (!Unreadable(lockPath)) return true;
        lock.removeStaleLockFile();  // damaged: no instance's
        if (lock.tryLock(0)) return false;
    }
    std::fprintf(stderr,
                 "lusaflex: %s: não foi possível criar a trava de instância única; o programa "
                 "segue sem ela\n",
                 qPrintable(lockPath));
    return false;
}

}  // namespace

ApplicationQt::ApplicationQt(const QString& lockPath, std::function<void()> onEnd)
    : lock_(std::make_unique<QLockFile>(lockPath)), onEnd_(std::move(onEnd)) {
    // Stale time 0: a lock is never given up for its age, only when the
    // process that holds it is gone.
    lock_->setStaleLockTime(0);
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    previous_ = HeldByAnother(*lock_, lockPath);
}

QString ApplicationQt::DefaultLockPath() {
    QString display = qEnvironmentVariable("DISPLAY", QStringLiteral(":0"));
    // ":1" and ":1.0" are the same display.
    display.remove(QRegularExpression(QStringLiteral("\\.\\d+$")));
    display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return dir + QStringLiteral("/lusaflex-%1-%2.lock").arg(getuid()).arg(display);
}

void ApplicationQt::ChangeDirectory(const std::string& dir) {
    if (!QDir::setCurrent(QString::fromStdString(dir))) {
        throw PlatformError("cannot change to directory " + dir);
    }
}

void ApplicationQt::DoEvents() { QCoreApplication::processEvents(); }

void ApplicationQt::End() {
    if (onEnd_) {
        auto onEnd = std::move(onEnd_);
        onEnd_ = nullptr;
        onEnd();
    }
}

}  // namespace lusaflex::platform::qt
