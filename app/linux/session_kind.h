#pragma once
// Which kind of graphical session the program starts in, probed as GLFW
// probes it: the session type and Wayland display the environment names, and
// whether an X display (XWayland's on a Wayland session) can be opened.
namespace lusaflex::app {

enum class SessionKind {
    X11,                  // an X11 session
    WaylandWithXWayland,  // a Wayland session whose XWayland takes our window
    WaylandOnly,          // a Wayland session without XWayland: a native window
    None,                 // no display the program can open
};

struct SessionFacts {
    bool waylandSession = false;    // XDG_SESSION_TYPE=wayland or WAYLAND_DISPLAY set
    bool xReachable = false;        // the display DISPLAY names opens
    bool waylandReachable = false;  // the compositor's socket accepts a connection
};

SessionKind KindOf(const SessionFacts& facts);
// The facts of this process's environment; opens and closes the displays to see.
SessionFacts ProbeSession();

}  // namespace lusaflex::app
