/*
 * Packs Qt's button and modifier flags into the small bit masks the handlers take.
 */
#include "platform/qt/mouse_args.h"

namespace lusaflex::platform::qt {

std::int16_t MouseButtons(Qt::MouseButtons buttons) {
    std::int16_t result = 0;
    // Each flag sets its own bit, so left and right held together give 3; any other button adds
    // nothing.
    if (buttons & Qt::LeftButton) result |= 1;
    if (buttons & Qt::RightButton) result |= 2;
    if (buttons & Qt::MiddleButton) result |= 4;
    return result;
}

std::int16_t ShiftState(Qt::KeyboardModifiers modifiers) {
    std::int16_t result = 0;
    // Shift with Ctrl gives 3; Meta and other modifiers are not reported.
    if (modifiers & Qt::ShiftModifier) result |= 1;
    if (modifiers & Qt::ControlModifier) result |= 2;
    if (modifiers & Qt::AltModifier) result |= 4;
    return result;
}

}  // namespace lusaflex::platform::qt
