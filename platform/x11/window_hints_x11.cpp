/*
 * Sends EWMH requests to the window manager on Qt's own X display, for a Qt top-level window:
 * adding window states, and starting a move driven by the window manager. Both paths first get the
 * Display through Qt's X11 native interface and do nothing when Qt is not on X11. AddWindowStates
 * writes _NET_WM_STATE directly while the window is unmapped, and sends one client message per
 * state to the root window once it is visible. StartWindowManagerMove first checks that a live
 * window manager lists _NET_WM_MOVERESIZE, then releases the pointer grab and sends the move
 * request; WindowHintsX11 forwards to these two.
 */
#include "platform/x11/window_hints_x11.h"

#include <QtGui/qguiapplication_platform.h>

#include <QGuiApplication>
#include <QPoint>
#include <QWidget>
#include <algorithm>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace lusaflex::platform::x11 {
namespace {

// Action value of a _NET_WM_STATE client message meaning add; EWMH uses 0 for remove and 2 for
// toggle.
constexpr long kNetWmStateAdd = 1;
// The EWMH direction value of _NET_WM_MOVERESIZE for a plain move, as opposed to its resize
// directions.
constexpr long kNetWmMoveResizeMove = 8;

// Null when Qt's platform is not X11, because the native interface is then absent; each caller
// returns early on null.
Display* QtDisplay() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->display() : nullptr;
}

// Returns an empty list when the property is missing, has another type or format, or cannot be
// read; the length argument counts 32-bit units, so at most 64 atoms are read.
std::vector<Atom> CurrentStates(Display* display, Window window, Atom netWmState) {
    std::vector<Atom> states;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, netWmState, 0, 64, False, XA_ATOM, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr) {
        // Xlib hands format-32 data back as an array of long, which is the size of Atom, so the
        // cast reads the atoms directly.
        if (type == XA_ATOM && format == 32) {
            const auto* atoms = reinterpret_cast<const Atom*>(data);
            states.assign(atoms, atoms + count);
        }
        // Freed in both the matched and the mismatched case, so whatever Xlib returned is
        // released.
        XFree(data);
    }
    return states;
}

// Whether a running window manager names `feature` among what it supports.
bool WindowManagerSupports(Display* display, Atom feature) {
    const Window root = DefaultRootWindow(display);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A window manager that has gone may leave its list behind: ask for its
    // check window first.
    bool running = false;
    // The check window must be exactly one window id for a window manager to count as running;
    // _NET_SUPPORTED is read only after this.
    if (XGetWindowProperty(display, root, XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False),
                           0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr) {
        running = type == XA_WINDOW && format == 32 && count == 1;
        XFree(data);
    }
    if (!running) return false;
    bool supported = false;
    // Reset so that a failed second read cannot leave the already freed pointer from the first
    // read in data for the XFree below.
    data = nullptr;
    // Up to 4096 atoms are read; a feature listed beyond them counts as unsupported.
    if (XGetWindowProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False), 0, 4096,
                           False, XA_ATOM, &type, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        if (type == XA_ATOM && format == 32) {
            const auto* atoms = reinterpret_cast<const Atom*>(data);
            supported = std::find(atoms, atoms + count, feature) != atoms + count;
        }
        XFree(data);
    }
    return supported;
}

}  // namespace

// Switches on a single Qt::MouseButton value: a combination of flags, such as left and right held
// together, matches no case and yields 0.
unsigned int XButton(int qtButton) {
    switch (qtButton) {
        case Qt::LeftButton:
            return Button1;
        case Qt::MiddleButton:
            return Button2;
        case Qt::RightButton:
            return Button3;
        case Qt::BackButton:
            return 8;
        case Qt::ForwardButton:
            return 9;
        default:
            return 0;  // any button, for the window manager
    }
}

bool StartWindowManagerMove(QWidget& window, const QPoint& globalPos, unsigned int button) {
    Display* display = QtDisplay();
    if (display == nullptr) return false;
    const Atom moveResize = XInternAtom(display, "_NET_WM_MOVERESIZE", False);
    if (!WindowManagerSupports(display, moveResize)) return false;
    // The press gave us the pointer; the window manager needs it for its move.
    XUngrabPointer(display, CurrentTime);
    // Sent to the root window with the substructure masks, as EWMH asks of messages meant for the
    // window manager; data.l holds root x, root y, direction, button and source.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window.winId());
    event.xclient.message_type = moveResize;
    event.xclient.format = 32;
    event.xclient.data.l[0] = globalPos.x();
    event.xclient.data.l[1] = globalPos.y();
    event.xclient.data.l[2] = kNetWmMoveResizeMove;
    event.xclient.data.l[3] = static_cast<long>(button);
    event.xclient.data.l[4] = 1;  // a normal application
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // Flushed rather than synced: nothing waits for the window manager's answer, but the request
    // must leave while the button is still held.
    XFlush(display);
    return true;
}

void AddWindowStates(QWidget& window, bool above, bool skipTaskbar) {
    Display* display = QtDisplay();
    if (display == nullptr) return;
    const Window id = static_cast<Window>(window.winId());
    const Atom netWmState = XInternAtom(display, "_NET_WM_STATE", False);
    std::vector<Atom> wanted;
    if (above) wanted.push_back(XInternAtom(display, "_NET_WM_STATE_ABOVE", False));
    if (skipTaskbar) {
        wanted.push_back(XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False));
        wanted.push_back(XInternAtom(display, "_NET_WM_STATE_SKIP_PAGER", False));
    }

    // An unmapped window's state is only a property, so it is merged with what is already there
    // and replaced; existing states are kept and duplicates skipped.
    if (!window.isVisible()) {
        std::vector<Atom> states = CurrentStates(display, id, netWmState);
        for (Atom atom : wanted) {
            if (std::find(states.begin(), states.end(), atom) == states.end())
                states.push_back(atom);
        }
        // Example: with stored states {A} and all three wanted, the property becomes {A, ABOVE,
        // SKIP_TASKBAR, SKIP_PAGER}; calling again changes nothing.
        XChangeProperty(display, id, netWmState, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(states.data()),
                        static_cast<int>(states.size()));
    } else {
        // One add request per state, with data.l[2], the second property, left at 0 so that no
        // other state is touched.
        for (Atom atom : wanted) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = id;
            event.xclient.message_type = netWmState;
            event.xclient.format = 32;
            event.xclient.data.l[0] = kNetWmStateAdd;
            event.xclient.data.l[1] = static_cast<long>(atom);
            event.xclient.data.l[3] = 1;  // a normal application
            XSendEvent(display, DefaultRootWindow(display), False,
                       SubstructureRedirectMask | SubstructureNotifyMask, &event);
        }
    }
    XFlush(display);
}

// Both flags are passed as true, so keeping a window above also removes it from the taskbar and
// the pager.
void WindowHintsX11::KeepAbove(QWidget& window) { AddWindowStates(window, true, true); }

bool WindowHintsX11::MoveWithPointer(QWidget& window, const QPoint& globalPos, int qtButton) {
    return StartWindowManagerMove(window, globalPos, XButton(qtButton));
}

}  // namespace lusaflex::platform::x11
