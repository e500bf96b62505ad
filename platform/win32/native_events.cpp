/*
 * Translates raw message values into the UI's button, key and close-reason types, with none for
 * messages it does not recognise.
 */
#include "platform/win32/native_events.h"

namespace lusaflex::platform::win32 {

std::optional<ui::MouseButton> ButtonPressedBy(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN:
            return ui::MouseButton::Left;
        case WM_RBUTTONDOWN:
            return ui::MouseButton::Right;
        case WM_MBUTTONDOWN:
            return ui::MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

// Only the low 16 bits are kept, so a character outside the basic plane arrives as two separate
// units.
char32_t KeyTypedBy(WPARAM wParam) { return static_cast<char32_t>(wParam & 0xFFFF); }

std::optional<ui::CloseReason> CloseReasonOf(UINT message, WPARAM wParam) {
    if (message == WM_CLOSE) return ui::CloseReason::User;
    if (message == WM_ENDSESSION && wParam) return ui::CloseReason::Session;
    return std::nullopt;
}

}  // namespace lusaflex::platform::win32
