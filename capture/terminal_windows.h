#pragma once
// Terminal emulators, told apart by window class: CTRL+C there interrupts the
// running program instead of copying, so the capture must not send it.
#include <string_view>

namespace lusaflex::capture {

// classNames: one or more class names separated by NUL (an X11 window's class
// gives res_name and res_class); true when any of them names a terminal
// emulator, compared without regard to case.
bool IsTerminalWindowClass(std::string_view classNames);

}  // namespace lusaflex::capture
