/*
 * Opens a second Xlib connection, installs a process-wide error handler that records errors on it
 * instead of ending the process, and feeds its events to one handler on the Qt thread. Events come
 * in two ways: the socket notifier reads what the server sent, and the dispatcher's aboutToBlock
 * drains what Xlib queued during our own round trips. Sync and TakeError go together: after a
 * sync, the errors of all requests sent so far have been recorded. The window queries walk down
 * from the pointer to the window carrying WM_STATE.
 */
#include "platform/x11/x11_connection.h"

#include <QAbstractEventDispatcher>
#include <atomic>

#include "platform/failure.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace lusaflex::platform::x11 {
namespace {

// Xlib's default handler ends the process on any error (a grab another client
// holds already, a window that went away meanwhile): record them instead.
std::atomic<Display*> ourDisplay{nullptr};
// Holds only the latest code: a second error before TakeError overwrites the first.
std::atomic<int> lastError{0};
// Qt's connection shares the process-wide handler, so its errors still go to the handler Xlib had
// before.
XErrorHandler previousHandler = nullptr;

// Returning 0 tells Xlib the error was handled; errors on another display go to the previous
// handler, or are ignored when there is none.
int RecordError(Display* display, XErrorEvent* error) {
    if (display == ourDisplay.load()) {
        lastError = error->error_code;
        return 0;
    }
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

// Asks for zero bytes, because only whether the property exists matters, and the returned type
// shows that (None when absent).
bool HasWmState(Display* display, Window window, Atom wmState) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, wmState, 0, 0, False, AnyPropertyType,
                                          &type, &format, &count, &after, &data);
    if (data != nullptr) XFree(data);
    return status == Success && type != None;
}

// Checks the window, then its children from last to first; XQueryTree lists them bottom to top, so
// the topmost match wins. With depth 3 the window and three levels below it are checked.
Window FindClient(Display* display, Window window, Atom wmState, int depth) {
    if (HasWmState(display, window, wmState)) return window;
    if (depth == 0) return None;
    Window rootReturn = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    // A zero status, as for a window destroyed meanwhile, makes this branch find nothing.
    if (XQueryTree(display, window, &rootReturn, &parent, &children, &count) == 0) return None;
    Window found = None;
    for (unsigned int i = count; i-- > 0 && found == None;) {
        found = FindClient(display, children[i], wmState, depth - 1);
    }
    if (children != nullptr) XFree(children);
    return found;
}

}  // namespace

// The probe connection is closed at once; nothing from it is kept.
bool X11Connection::DisplayReachable() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    XCloseDisplay(display);
    return true;
}

X11Connection::X11Connection() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) throw PlatformError("cannot open the X display");
    root_ = DefaultRootWindow(display_);
    // Set before the handler is installed, so the handler never takes this connection for a
    // foreign one.
    ourDisplay = display_;
    // XSetErrorHandler is process-wide and also replaces the handler for Qt's connection, which is
    // why RecordError passes other displays on.
    previousHandler = XSetErrorHandler(RecordError);
    notifier_ =
        std::make_unique<QSocketNotifier>(ConnectionNumber(display_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
        // Moves what the socket holds into Xlib's queue; Drain alone looks only at what is queued
        // already.
        XEventsQueued(display_, QueuedAfterReading);
        Drain();
    });
    // A round trip of ours (a sync, a query) can read events into Xlib's queue
    // and leave the socket quiet; a frozen press must not wait there.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, notifier_.get(),
                         [this] { Drain(); });
    }
}

X11Connection::~X11Connection() {
    // The notifier goes first, so no activation can fire on a closed display.
    notifier_.reset();
    // Cleared before the close, so RecordError stops claiming this pointer once it is freed.
    ourDisplay = nullptr;
    XCloseDisplay(display_);
}

void X11Connection::Drain() {
    // QueuedAlready never reads the socket, so the loop ends when Xlib's queue is empty instead of
    // waiting on the server.
    while (XEventsQueued(display_, QueuedAlready) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        // Without a handler the events are still taken off the queue and dropped.
        if (handler_) handler_(event);
    }
}

void X11Connection::Sync() { XSync(display_, False); }

// exchange resets the code to 0, so each error is reported once.
int X11Connection::TakeError() { return lastError.exchange(0); }

XWindowId X11Connection::ClientWindowUnderPointer() const {
    Window rootReturn = None, child = None;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    // child is the root's direct child under the pointer (a frame or an unmanaged top-level), None
    // over the bare root.
    if (!XQueryPointer(display_, root_, &rootReturn, &child, &rootX, &rootY, &x, &y, &mask) ||
        child == None) {
        return 0;
    }
    const Atom wmState = XInternAtom(display_, "WM_STATE", False);
    const Window client = FindClient(display_, child, wmState, 3);
    // Without a window manager nothing carries WM_STATE: the top-level is the client.
    return client != None ? client : child;
}

// Example: res_name "ed" and res_class "Ed" give a 5-byte string with the NUL at index 2.
std::string X11Connection::WindowClass(XWindowId window) const {
    XClassHint hint{};
    // 0, which ClientWindowUnderPointer returns over bare screen, is answered without asking the
    // server.
    if (window == 0 || XGetClassHint(display_, window, &hint) == 0) return {};
    std::string name = hint.res_name != nullptr ? hint.res_name : "";
    name += '\0';
    name += hint.res_class != nullptr ? hint.res_class : "";
    if (hint.res_class != nullptr) XFree(hint.res_class);
    if (hint.res_name != nullptr) XFree(hint.res_name);
    return name;
}

}  // namespace lusaflex::platform::x11
