#include "app/linux/session_kind.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/x11/x11_connection.h"

namespace lusaflex::app {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// WAYLAND_DISPLAY is a socket name under XDG_RUNTIME_DIR, or a path.
bool WaylandReachable() {
    std::string path = Environment("WAYLAND_DISPLAY");
    if (path.empty()) path = "wayland-0";
    if (path.front() != '/') {
        const std::string runtime = Environment("XDG_RUNTIME_DIR");
        if (runtime.empty()) return false;
        path = runtime + "/" + path;
    }
    sockaddr_un address{};
    if (path.size() >= sizeof(address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool connected =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return connected;
}

}  // namespace

SessionKind KindOf(const SessionFacts& facts) {
    // Our window stays an X11 window wherever an X display opens: there it can
    // stay on top and place itself, and X11 applications keep the gesture.
    if (facts.xReachable) {
        return facts.waylandSession ? SessionKind::WaylandWithXWayland : SessionKind::X11;
    }
    return facts.waylandReachable ? SessionKind::WaylandOnly : SessionKind::None;
}

SessionFacts ProbeSession() {
    SessionFacts facts;
    facts.waylandSession =
        Environment("XDG_SESSION_TYPE") == "wayland" || !Environment("WAYLAND_DISPLAY").empty();
    facts.xReachable = platform::x11::X11Connection::DisplayReachable();
    // Only a Wayland session's compositor is asked for: elsewhere a stray
    // wayland-0 must not take the program from the X display it failed on.
    facts.waylandReachable = facts.waylandSession && WaylandReachable();
    return facts;
}

}  // namespace lusaflex::app
