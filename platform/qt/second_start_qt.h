#pragma once
// A second start of the program on the same display, told to the running one.
// Where the desktop has no notification area, this is the one handle left on
// a hidden window: the running instance raises the tray's events for it.
#include <QLocalServer>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

namespace lusaflex::platform::qt {

// What a start asks of the running instance: the window, the tray menu, or
// a lookup of the word the user has selected.
enum class SecondStartRequest { Show, Menu, LookUpSelection };

// A command line read: its request, or what is wrong with it (Portuguese,
// naming the argument).
struct CommandLine {
    SecondStartRequest request = SecondStartRequest::Show;
    std::string error;
};

// arguments: the program's name first. "--menu" asks for the menu,
// "--consulta-selecao" (also "--lookup-selection") for the selection's
// lookup, none for the window; anything else is an error.
CommandLine ParseCommandLine(const QStringList& arguments);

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

    // The socket that goes with an instance lock.
    static QString PathForLock(const QString& lockPath);

  private:
    QString path_;
    QLocalServer server_;
    std::function<void(SecondStartRequest)> onRequest_;
};

}  // namespace lusaflex::platform::qt
