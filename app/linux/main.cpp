// The Linux desktop program: the command line read, the session probed, and
// the composition that fits the session run.
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "app/linux/session_kind.h"
#include "app/linux/sessions.h"
#include "platform/qt/second_start_qt.h"

int main(int argc, char** argv) {
    using lusaflex::app::SessionKind;
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // A parse error ends the run with status 2 before any display is probed or any instance lock
    // touched, so a running instance is left alone.
    const auto command = lusaflex::platform::qt::ParseCommandLine(arguments);
    if (!command.error.empty()) {
        std::fprintf(stderr, "lusaflex: %s\n", command.error.c_str());
        return 2;
    }
    // Both X cases share one composition; the flag only tells it the X display belongs to a
    // Wayland session. None falls through to the error below.
    switch (lusaflex::app::KindOf(lusaflex::app::ProbeSession())) {
        case SessionKind::X11:
            return lusaflex::app::RunX11Session(argc, argv, false, command.request);
        case SessionKind::WaylandWithXWayland:
            return lusaflex::app::RunX11Session(argc, argv, true, command.request);
        case SessionKind::WaylandOnly:
            return lusaflex::app::RunWaylandSession(argc, argv, command.request);
        case SessionKind::None:
            break;
    }
    // Reached only for SessionKind::None; an unset DISPLAY is printed as empty quotes, and the
    // exit status is 1.
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "lusaflex: não foi possível abrir a tela X (DISPLAY=\"%s\")\n",
                 display != nullptr ? display : "");
    return 1;
}
