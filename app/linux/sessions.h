#pragma once
// One composition per kind of session, each running the program to its end
// and giving the exit status.
#include "platform/qt/second_start_qt.h"

namespace lusaflex::app {

// X11, and Wayland with XWayland (waylandSession): our window is an X11
// window; the gesture and its select-and-copy work on every X11 application,
// and on Wayland the desktop's shortcut reads the native ones' selection.
int RunX11Session(int& argc, char** argv, bool waylandSession,
                  platform::qt::SecondStartRequest request);
// Wayland without XWayland: a native Qt window, which can neither stay on top
// nor place itself; captures come from the desktop's shortcut or the command.
int RunWaylandSession(int& argc, char** argv, platform::qt::SecondStartRequest request);

}  // namespace lusaflex::app
