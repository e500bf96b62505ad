#include "platform/qt/keyboard_map_x11.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace lusaflex::platform::qt {

unsigned long KeysymForVirtualKey(std::uint8_t vk) {
    if (vk >= 'A' && vk <= 'Z') return XK_a + (vk - 'A');
    if (vk >= '0' && vk <= '9') return XK_0 + (vk - '0');
    if (vk >= 0x70 && vk <= 0x7B) return XK_F1 + (vk - 0x70);  // VK_F1..VK_F12
    switch (vk) {
        case 0x08: return XK_BackSpace;
        case 0x09: return XK_Tab;
        case 0x0D: return XK_Return;
        case 0x10: return XK_Shift_L;    // VK_SHIFT
        case 0x11: return XK_Control_L;  // VK_CONTROL
        case 0x12: return XK_Alt_L;      // VK_MENU
        case 0x1B: return XK_Escape;
        case 0x20: return XK_space;
        case 0x21: return XK_Prior;
        case 0x22: return XK_Next;
        case 0x23: return XK_End;
        case 0x24: return XK_Home;
        case 0x25: return XK_Left;
        case 0x26: return XK_Up;
        case 0x27: return XK_Right;
        case 0x28: return XK_Down;
        case 0x2D: return XK_Insert;
        case 0x2E: return XK_Delete;
        case 0xA0: return XK_Shift_L;
        case 0xA1: return XK_Shift_R;
        case 0xA2: return XK_Control_L;
        case 0xA3: return XK_Control_R;
        default: return 0;
    }
}

std::optional<std::uint8_t> VirtualKeyForChar(char ch) {
    if (ch >= 'a' && ch <= 'z') return static_cast<std::uint8_t>(ch - 'a' + 'A');
    if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return static_cast<std::uint8_t>(ch);
    if (ch == ' ') return 0x20;
    return std::nullopt;
}

std::uint8_t KeyboardMap::KeycodeForVirtualKey(std::uint8_t vk) const {
    const unsigned long keysym = KeysymForVirtualKey(vk);
    return keysym == 0 ? 0 : XKeysymToKeycode(display_, keysym);
}

std::uint8_t KeyboardMap::KeycodeForChar(char ch) const {
    // Latin-1 characters are their own keysyms.
    return XKeysymToKeycode(display_, static_cast<unsigned char>(ch));
}

bool KeyboardMap::NeedsShift(char ch) const {
    const KeyCode code = KeycodeForChar(ch);
    if (code == 0) return false;
    const KeySym keysym = static_cast<unsigned char>(ch);
    return XkbKeycodeToKeysym(display_, code, 0, 0) != keysym &&
           XkbKeycodeToKeysym(display_, code, 0, 1) == keysym;
}

}  // namespace lusaflex::platform::qt
