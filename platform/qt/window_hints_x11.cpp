#include "platform/qt/window_hints_x11.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QWidget>
#include <algorithm>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace lusaflex::platform::qt {
namespace {

constexpr long kNetWmStateAdd = 1;

Display* QtDisplay() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->display() : nullptr;
}

std::vector<Atom> CurrentStates(Display* display, Window window, Atom netWmState) {
    std::vector<Atom> states;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, netWmState, 0, 64, False, XA_ATOM, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr) {
        if (type == XA_ATOM && format == 32) {
            const auto* atoms = reinterpret_cast<const Atom*>(data);
            states.assign(atoms, atoms + count);
        }
        XFree(data);
    }
    return states;
}

}  // namespace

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

    if (!window.isVisible()) {
        std::vector<Atom> states = CurrentStates(display, id, netWmState);
        for (Atom atom : wanted) {
            if (std::find(states.begin(), states.end(), atom) == states.end()) states.push_back(atom);
        }
        XChangeProperty(display, id, netWmState, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(states.data()),
                        static_cast<int>(states.size()));
    } else {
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

}  // namespace lusaflex::platform::qt
