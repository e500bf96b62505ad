#include "platform/qt/application_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <unistd.h>

#include "platform/failure.h"

namespace lusaflex::platform::qt {

ApplicationQt::ApplicationQt(const QString& lockPath, std::function<void()> onEnd)
    : lock_(std::make_unique<QLockFile>(lockPath)), onEnd_(std::move(onEnd)) {
    // Stale time 0: a lock is never given up for its age, only when the
    // process that holds it is gone.
    lock_->setStaleLockTime(0);
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    previous_ = !lock_->tryLock(0);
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

std::string ApplicationQt::Path() const {
    return QCoreApplication::applicationDirPath().toStdString();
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
