/*
 * Gives the WM_CLASS of the window under the pointer, empty over bare screen.
 */
#include "platform/x11/window_manager_x11.h"

namespace lusaflex::platform::x11 {

std::string WindowManagerX11::WindowClassUnderPointer() {
    return x11_.WindowClass(x11_.ClientWindowUnderPointer());
}

}  // namespace lusaflex::platform::x11
