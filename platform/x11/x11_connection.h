#pragma once
// Our own connection to the X server, beside Qt's: the global grab of the
// capture gesture, synthetic input and questions about other clients' windows.
// Its events are read on the UI thread through a socket notifier.
#include <QSocketNotifier>
#include <functional>
#include <memory>
#include <string>

struct _XDisplay;
union _XEvent;

namespace lusaflex::platform::x11 {

using XWindowId = unsigned long;

class X11Connection {
  public:
    // Throws PlatformError when the display cannot be opened.
    X11Connection();
    // Whether the display DISPLAY names can be opened at all; asked before Qt,
    // which ends the process without a word of Portuguese when it cannot.
    static bool DisplayReachable();
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    _XDisplay* display() const { return display_; }
    XWindowId root() const { return root_; }

    void SetEventHandler(std::function<void(const _XEvent&)> handler) {
        handler_ = std::move(handler);
    }
    // Hands on the events Xlib has read already while waiting for a reply.
    void Drain();
    // Waits until the server has handled every request sent so far.
    void Sync();
    // The code of the last X error on this connection since the last call, or 0.
    int TakeError();

    // The top-level application window under the pointer (the window holding
    // WM_STATE below a window manager's frame), or 0 over the bare screen.
    XWindowId ClientWindowUnderPointer() const;
    // Its WM_CLASS: res_name and res_class separated by NUL; empty when it has none.
    std::string WindowClass(XWindowId window) const;

  private:
    _XDisplay* display_;
    XWindowId root_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void(const _XEvent&)> handler_;
};

}  // namespace lusaflex::platform::x11
