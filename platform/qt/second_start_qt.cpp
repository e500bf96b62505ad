/*
 * Lets a second start pass one request to the running instance over a local socket whose path
 * comes from the lock file. The running instance calls Listen, which replaces any leftover socket
 * and turns each known byte received into a callback. A second start calls Tell, which sends one
 * byte and waits up to kWaitMs each for the connection and the write. ParseCommandLine picks the
 * request from the arguments and stops at the first it does not know.
 */
#include "platform/qt/second_start_qt.h"

#include <QLocalSocket>
#include <QStringList>

namespace lusaflex::platform::qt {
namespace {

constexpr int kWaitMs = 1000;
constexpr char kShow = 's';
constexpr char kMenu = 'm';
constexpr char kLookUpSelection = 'l';

// Show is also returned for a value outside the listed cases.
char ByteOf(SecondStartRequest request) {
    switch (request) {
        case SecondStartRequest::Menu:
            return kMenu;
        case SecondStartRequest::LookUpSelection:
            return kLookUpSelection;
        case SecondStartRequest::Show:
            break;
    }
    return kShow;
}

}  // namespace

SecondStartQt::SecondStartQt(QString path) : path_(std::move(path)) {}

void SecondStartQt::Listen(std::function<void(SecondStartRequest)> onRequest) {
    onRequest_ = std::move(onRequest);
    // Limits access to the socket to the same user.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    // Removes a socket file left by an earlier run, which would otherwise make listen fail.
    QLocalServer::removeServer(path_);
    if (!server_.listen(path_)) {
        // The program runs on; only a second start cannot reach it.
        qWarning("lusaflex: %s: %s", qPrintable(path_), qPrintable(server_.errorString()));
        return;
    }
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            // Each socket is freed when its peer disconnects.
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                // One byte per request; anything else is not ours and is dropped.
                for (const char byte : socket->readAll()) {
                    // With an empty handler, the bytes are consumed and lost.
                    if (!onRequest_) continue;
                    // Several bytes in one read each raise a request, in order: "sm" shows the
                    // window and then opens the menu.
                    if (byte == kShow) onRequest_(SecondStartRequest::Show);
                    if (byte == kMenu) onRequest_(SecondStartRequest::Menu);
                    if (byte == kLookUpSelection) onRequest_(SecondStartRequest::LookUpSelection);
                }
            });
        }
    });
}

bool SecondStartQt::Tell(SecondStartRequest request) const {
    QLocalSocket socket;
    socket.connectToServer(path_);
    // false when nothing accepted the connection within kWaitMs.
    if (!socket.waitForConnected(kWaitMs)) return false;
    const char byte = ByteOf(request);
    socket.write(&byte, 1);
    // Only tells whether the byte was written in time, not whether the receiver acted on it.
    const bool sent = socket.waitForBytesWritten(kWaitMs);
    socket.disconnectFromServer();
    return sent;
}

CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine line;
    // Starts at 1 to skip the program name; with several flags the last wins, so --menu
    // --lookup-selection asks for LookUpSelection.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--menu")) {
            line.request = SecondStartRequest::Menu;
        } else if (argument == QStringLiteral("--consulta-selecao") ||
                   argument == QStringLiteral("--lookup-selection")) {
            line.request = SecondStartRequest::LookUpSelection;
        } else {
            // Arguments starting with a dash are reported as unknown options, others as unexpected
            // arguments; a request set before the error stays in line.
            line.error =
                (argument.startsWith(u'-') ? "opção desconhecida: " : "argumento não esperado: ") +
                argument.toStdString() + " (use --consulta-selecao, --lookup-selection ou --menu)";
            return line;
        }
    }
    return line;
}

QString SecondStartQt::PathForLock(const QString& lockPath) {
    QString path = lockPath;
    // app.lock becomes app.socket; a path without ".lock" just gets ".socket" added, so app.pid
    // becomes app.pid.socket.
    if (path.endsWith(QStringLiteral(".lock"))) path.chop(5);
    return path + QStringLiteral(".socket");
}

}  // namespace lusaflex::platform::qt
