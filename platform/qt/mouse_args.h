#pragma once
// The Button and Shift arguments of a mouse event, as the handlers expect them.
#include <QMouseEvent>
#include <cstdint>

namespace lusaflex::platform::qt {

// 1 left, 2 right, 4 middle; a press reports its own button, a move every held one.
std::int16_t MouseButtons(Qt::MouseButtons buttons);
// 1 SHIFT, 2 CTRL, 4 ALT.
std::int16_t ShiftState(Qt::KeyboardModifiers modifiers);

}  // namespace lusaflex::platform::qt
