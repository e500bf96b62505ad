#pragma once
// The one door through which a back end's native events reach the main
// window's handlers, the same on every desktop. A back end names the control
// and what happened to it; which handler that is, and whether it runs now, is
// decided here:
//   - until handlers are attached, and after the end, nothing runs;
//   - start-up runs with events from outside (the user's, the system's) held
//     back, while the events it sets off itself (a value it writes, a state it
//     sets) run at once;
//   - a platform failure abandons the rest of the handler it happened in,
//     silently; any other failure is a fault of ours, written to stderr; none
//     goes further, the program always goes on.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/units.h"
#include "ui/main_window_events.h"

namespace lusaflex::ui {

// Who set an event off: the user or the system, or the program itself.
enum class Origin { Outside, Program };

// Why the window is closed from outside; the values are the reasons
// OnCloseRequest receives (vbFormControlMenu, vbAppWindows, vbAppTaskManager).
enum class CloseReason : std::int16_t { User = 0, Session = 2, TaskManager = 3 };

class EventDispatcher {
  public:
    // leave: how the back end leaves its event loop once the program ends.
    explicit EventDispatcher(std::function<void()> leave = {});
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Events are dropped while no handlers are attached.
    void Attach(ui::MainWindowEvents* handlers) { handlers_ = handlers; }

    // OnLoad, with the events from outside held back while it runs.
    void Load();
    // The program's end: no handler runs from now on, and the back end leaves
    // its loop, once however often it ends.
    void End();
    bool Ended() const { return ended_; }

    // A close from outside: OnCloseRequest; unless that cancels, unload (the
    // back end taking the window down), OnTerminate and the end. Returns
    // whether the window goes; after the end it always does, and nothing runs.
    bool Close(CloseReason reason, const std::function<void()>& unload = {});

    // The picture boxes, by designer name. An event a box has no handler for
    // (a press on a button, a click on the drag bar, any unknown box) goes
    // nowhere.
    void MouseMove(std::string_view control, std::int16_t button, std::int16_t shift,
                   platform::Twips x, platform::Twips y);
    void MouseDown(std::string_view control, std::int16_t button, std::int16_t shift,
                   platform::Twips x, platform::Twips y);
    void Click(std::string_view control);

    // keyAscii is in/out, as OnSearchEntryKeyPress has it.
    void KeyPress(std::int16_t& keyAscii);
    void ScrollChange(Origin origin);
    // The scroll bar's thumb dragged.
    void Scroll();
    void Resize(Origin origin);
    void Tick();
    // A chosen menu item, by designer name, with its index when it has one.
    void MenuItem(std::string_view item, std::optional<std::int16_t> index);
    // The capture's trigger: a capture of source's word asked for, or input
    // that asks for none.
    void CaptureRequested(platform::WordSource& source);
    void NonCapturePress();
    void TrayActivate();
    void TrayMenu();

  private:
    // call(handlers) under the rules above; name tells the log which handler failed.
    template <typename Call>
    void Run(Origin origin, std::string_view name, Call&& call) noexcept;

    std::function<void()> leave_;
    ui::MainWindowEvents* handlers_ = nullptr;
    bool loading_ = false;
    bool ended_ = false;
};

}  // namespace lusaflex::ui
