#pragma once
// A top-level window (a form) as the handlers see it. Geometry is in twips.
#include <cstdint>
#include <string_view>

#include "platform/units.h"

namespace lusaflex::platform {

using WindowHandle = std::uintptr_t;  // the system's own id of a window

enum WindowState : std::int16_t { kNormal = 0, kMinimized = 1, kMaximized = 2 };
enum MousePointer : std::int16_t { kDefaultPointer = 0, kHourglass = 11 };
enum class Menu { menuButtonMenu, popup };

class Form {
  public:
    Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual std::int16_t WindowState() const = 0;
    // Raises OnResize, like any change of size or state.
    virtual void SetWindowState(std::int16_t state) = 0;
    virtual void SetLeft(Twips left) = 0;
    virtual Twips Top() const = 0;
    virtual void SetTop(Twips top) = 0;
    // Outer size, frame included.
    virtual Twips Width() const = 0;
    virtual Twips Height() const = 0;
    // Inner (client) height.
    virtual Twips ScaleHeight() const = 0;
    virtual void SetMousePointer(std::int16_t pointer) = 0;
    // Opens the menu at the pointer and returns once it is closed; a chosen
    // item's click handler has run by then.
    virtual void PopupMenu(Menu menu) = 0;
    virtual WindowHandle NativeHandle() const = 0;
};

// The start-up notice (NoticeWindow): shown, printed into once, unloaded.
class NoticeWindow {
  public:
    NoticeWindow() = default;
    NoticeWindow(const NoticeWindow&) = delete;
    NoticeWindow& operator=(const NoticeWindow&) = delete;
    virtual ~NoticeWindow() = default;

    // Loads the window (if needed) and shows it, not modal, centred on the screen.
    virtual void Show() = 0;
    // Prints at the current print position, the inner top-left corner at first.
    virtual void Print(std::string_view text) = 0;
    // Closes and releases the window.
    virtual void Unload() = 0;
};

}  // namespace lusaflex::platform
