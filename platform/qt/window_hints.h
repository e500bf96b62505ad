#pragma once
// What our windows ask of the window system beyond Qt's own calls: to stay
// above the others without a taskbar entry, and to follow the pointer held by
// a button other than the left one. An X11 window manager does both through
// its hints; a native Wayland window can ask for neither.
class QPoint;
class QWidget;

namespace lusaflex::platform::qt {

class WindowHints {
  public:
    WindowHints() = default;
    WindowHints(const WindowHints&) = delete;
    WindowHints& operator=(const WindowHints&) = delete;
    virtual ~WindowHints() = default;

    // Above the others, without a taskbar entry; before the window is mapped,
    // what the window system reads when it maps it.
    virtual void KeepAbove(QWidget& window) = 0;
    // The window follows the pointer from globalPos until Qt button qtButton
    // is released. False when nobody moves windows that way.
    virtual bool MoveWithPointer(QWidget& window, const QPoint& globalPos, int qtButton) = 0;
};

// A window system that takes no such hints.
class NoWindowHints final : public WindowHints {
  public:
    void KeepAbove(QWidget&) override {}
    bool MoveWithPointer(QWidget&, const QPoint&, int) override { return false; }
};

}  // namespace lusaflex::platform::qt
