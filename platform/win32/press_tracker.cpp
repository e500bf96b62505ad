#include "platform/win32/press_tracker.h"

#include "platform/win32/win32_api.h"

namespace lusaflex::platform::win32 {
namespace {

std::uint32_t ReleaseOf(std::uint32_t press) {
    switch (press) {
        case WM_LBUTTONDOWN:
            return WM_LBUTTONUP;
        case WM_RBUTTONDOWN:
            return WM_RBUTTONUP;
        case WM_MBUTTONDOWN:
            return WM_MBUTTONUP;
        default:
            return 0;
    }
}

}  // namespace

void PressTracker::Reset(bool ctrl, bool shift, bool left, bool right, bool middle) {
    ctrl_ = ctrl;
    shift_ = shift;
    left_ = left;
    right_ = right;
    middle_ = middle;
    held_ = 0;
    heldReleased_ = false;
    keepRelease_ = 0;
}

void PressTracker::OnKey(std::uint32_t vk, bool down) {
    switch (vk) {
        case VK_CONTROL:
        case VK_LCONTROL:
        case VK_RCONTROL:
            ctrl_ = down;
            break;
        case VK_SHIFT:
        case VK_LSHIFT:
        case VK_RSHIFT:
            shift_ = down;
            break;
        default:
            break;
    }
}

PressTracker::Verdict PressTracker::OnButton(std::uint32_t message, bool injected) {
    switch (message) {
        case WM_LBUTTONDOWN:
            left_ = true;
            break;
        case WM_LBUTTONUP:
            left_ = false;
            break;
        case WM_RBUTTONDOWN:
            right_ = true;
            break;
        case WM_RBUTTONUP:
            right_ = false;
            break;
        case WM_MBUTTONDOWN:
            middle_ = true;
            break;
        case WM_MBUTTONUP:
            middle_ = false;
            break;
        default:
            return Verdict::Pass;
    }
    if (keepRelease_ != 0 && message == keepRelease_) {
        keepRelease_ = 0;
        return Verdict::Keep;
    }
    // Our own synthetic input (the capture's, a replay) is not a gesture of the user's.
    if (injected) return Verdict::Pass;
    if (held_ != 0 && message == ReleaseOf(held_)) {
        heldReleased_ = true;
        return Verdict::Keep;
    }
    if (ReleaseOf(message) == 0) return Verdict::Pass;
    if (message == WM_RBUTTONDOWN && ctrl_ && held_ == 0) {
        held_ = message;
        heldReleased_ = false;
        return Verdict::Hold;
    }
    return Verdict::Report;
}

PressTracker::Replay PressTracker::Decide(bool taken) {
    if (held_ == 0) return Replay::Nothing;
    const std::uint32_t press = held_;
    held_ = 0;
    if (taken) {
        if (!heldReleased_) keepRelease_ = ReleaseOf(press);
        return Replay::Nothing;
    }
    return heldReleased_ ? Replay::PressAndRelease : Replay::Press;
}

std::int32_t PressTracker::KeyState() const {
    std::int32_t state = 0;
    if (left_) state |= MK_LBUTTON;
    if (right_) state |= MK_RBUTTON;
    if (shift_) state |= MK_SHIFT;
    if (ctrl_) state |= MK_CONTROL;
    if (middle_) state |= MK_MBUTTON;
    return state;
}

std::optional<platform::InputPress> ReportedPress(std::uint32_t message, std::int32_t keyState) {
    using platform::Held;
    using platform::Pressed;
    Pressed pressed;
    switch (message) {
        case WM_LBUTTONDOWN:
            pressed = Pressed::LeftButton;
            break;
        case WM_RBUTTONDOWN:
            pressed = Pressed::RightButton;
            break;
        case WM_MBUTTONDOWN:
            pressed = Pressed::MiddleButton;
            break;
        default:
            return std::nullopt;
    }
    Held held = Held::Nothing;
    if (keyState & MK_CONTROL) held |= Held::Control;
    if (keyState & MK_SHIFT) held |= Held::Shift;
    if (keyState & MK_LBUTTON) held |= Held::LeftButton;
    if (keyState & MK_RBUTTON) held |= Held::RightButton;
    if (keyState & MK_MBUTTON) held |= Held::MiddleButton;
    return platform::InputPress{pressed, held};
}

}  // namespace lusaflex::platform::win32
