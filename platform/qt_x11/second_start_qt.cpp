#include "platform/qt_x11/second_start_qt.h"

#include <QLocalSocket>
#include <QStringList>

namespace lusaflex::platform::qt_x11 {
namespace {

constexpr int kWaitMs = 1000;
constexpr char kShow = 's';
constexpr char kMenu = 'm';

}  // namespace

SecondStartQt::SecondStartQt(QString path) : path_(std::move(path)) {}

void SecondStartQt::Listen(std::function<void(SecondStartRequest)> onRequest) {
    onRequest_ = std::move(onRequest);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(path_);
    if (!server_.listen(path_)) {
        // The program runs on; only a second start cannot reach it.
        qWarning("lusaflex: %s: %s", qPrintable(path_), qPrintable(server_.errorString()));
        return;
    }
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                // One byte per request; anything else is not ours and is dropped.
                for (const char byte : socket->readAll()) {
                    if (byte == kShow && onRequest_) onRequest_(SecondStartRequest::Show);
                    if (byte == kMenu && onRequest_) onRequest_(SecondStartRequest::Menu);
                }
            });
        }
    });
}

bool SecondStartQt::Tell(SecondStartRequest request) const {
    QLocalSocket socket;
    socket.connectToServer(path_);
    if (!socket.waitForConnected(kWaitMs)) return false;
    const char byte = request == SecondStartRequest::Menu ? kMenu : kShow;
    socket.write(&byte, 1);
    const bool sent = socket.waitForBytesWritten(kWaitMs);
    socket.disconnectFromServer();
    return sent;
}

SecondStartRequest SecondStartQt::FromArguments(const QStringList& arguments) {
    return arguments.contains(QStringLiteral("--menu")) ? SecondStartRequest::Menu
                                                        : SecondStartRequest::Show;
}

QString SecondStartQt::PathForLock(const QString& lockPath) {
    QString path = lockPath;
    if (path.endsWith(QStringLiteral(".lock"))) path.chop(5);
    return path + QStringLiteral(".socket");
}

}  // namespace lusaflex::platform::qt_x11
