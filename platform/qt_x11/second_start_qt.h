#pragma once
// A second start of the program on the same display, told to the running one.
// Where the desktop has no notification area, this is the one handle left on
// a hidden window: the running instance raises the tray's events for it.
#include <QLocalServer>
#include <QString>
#include <QStringList>
#include <functional>

namespace lusaflex::platform::qt_x11 {

// What a second start asks of the running instance.
enum class SecondStartRequest { Show, Menu };

class SecondStartQt {
  public:
    // path: the socket, beside the instance lock (and like it, per user and display).
    explicit SecondStartQt(QString path);

    // The running instance: listens from now on. Only the holder of the
    // instance lock may call it, since it clears a socket a killed run left.
    void Listen(std::function<void(SecondStartRequest)> onRequest);
    // A second start: tells the running instance, and waits at most a moment
    // for it to take the request. False when nobody took it.
    bool Tell(SecondStartRequest request) const;

    // The request of a command line: "--menu" asks for the menu, anything
    // else for the window.
    static SecondStartRequest FromArguments(const QStringList& arguments);
    // The socket that goes with an instance lock.
    static QString PathForLock(const QString& lockPath);

  private:
    QString path_;
    QLocalServer server_;
    std::function<void(SecondStartRequest)> onRequest_;
};

}  // namespace lusaflex::platform::qt_x11
