#include "platform/win32/scroll_bar_win32.h"

#include <algorithm>

namespace lusaflex::platform::win32 {

ScrollBarWin32::ScrollBarWin32(HWND parent, const platform::ControlLayout& layout,
                               const PixelScale& scale)
    : place_{layout.left, layout.top, layout.width, layout.height}, scale_(scale) {
    hwnd_ = CreateWindowExW(
        0, L"SCROLLBAR", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | SBS_VERT,
        scale.X(layout.left), scale.Y(layout.top), scale.X(layout.width), scale.Y(layout.height),
        parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    UpdateNative();
}

ScrollBarWin32::~ScrollBarWin32() {
    if (hwnd_) DestroyWindow(hwnd_);
}

void ScrollBarWin32::Rescale() { PlaceAt(hwnd_, place_, scale_); }

std::int16_t ScrollBarWin32::Clamp(int value) const {
    return static_cast<std::int16_t>(std::clamp<int>(value, min_, max_));
}

void ScrollBarWin32::UpdateNative() {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
    info.nMin = min_;
    info.nMax = max_;
    info.nPage = 0;
    info.nPos = value_;
    SetScrollInfo(hwnd_, SB_CTL, &info, TRUE);
}

void ScrollBarWin32::SetValue(std::int16_t value) { Write(value, true); }

void ScrollBarWin32::Write(int value, bool byProgram) {
    const std::int16_t clamped = Clamp(value);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateNative();
    if (onChange) onChange(byProgram);
}

void ScrollBarWin32::SetMax(std::int16_t max) {
    max_ = std::max(max, min_);
    value_ = Clamp(value_);
    UpdateNative();
}

void ScrollBarWin32::Move(int value) { Write(value, false); }

void ScrollBarWin32::HandleScroll(int code) {
    switch (code) {
        case SB_LINEUP:
            Move(value_ - smallChange_);
            break;
        case SB_LINEDOWN:
            Move(value_ + smallChange_);
            break;
        case SB_PAGEUP:
            Move(value_ - largeChange_);
            break;
        case SB_PAGEDOWN:
            Move(value_ + largeChange_);
            break;
        case SB_TOP:
            Move(min_);
            break;
        case SB_BOTTOM:
            Move(max_);
            break;
        case SB_THUMBTRACK: {
            SCROLLINFO info{};
            info.cbSize = sizeof(info);
            info.fMask = SIF_TRACKPOS;
            GetScrollInfo(hwnd_, SB_CTL, &info);
            if (!dragging_) {
                dragging_ = true;
                dragStart_ = value_;
            }
            const std::int16_t track = Clamp(info.nTrackPos);
            if (track == value_) break;
            value_ = track;
            UpdateNative();
            if (onScroll) onScroll();
            break;
        }
        case SB_THUMBPOSITION:
        case SB_ENDSCROLL:
            // The end of a thumb drag: one Change when it moved the value.
            if (dragging_) {
                dragging_ = false;
                if (value_ != dragStart_ && onChange) onChange(false);
            }
            break;
        default:
            break;
    }
}

}  // namespace lusaflex::platform::win32
