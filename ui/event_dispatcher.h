#pragma once
// The one door through which a back end's native events reach the main
// window's handlers, the same on every desktop. A back end names the box or
// command and what happened to it; which handler that is, and whether it runs
// now, is decided here:
//   - until handlers are attached, and after the end, nothing runs;
//   - start-up runs with events from outside (the user's, the system's) held
//     back, while the events it sets off itself (a value it writes, a state it
//     sets) run at once;
//   - a platform failure abandons the rest of the handler it happened in,
//     silently; any other failure is a fault of ours, written to stderr; none
//     goes further, the program always goes on.
#include <functional>
#include <string_view>

#include "platform/units.h"
#include "ui/main_window_events.h"

namespace lusaflex::ui {

// Who set an event off: the user or the system, or the program itself.
enum class Origin { Outside, Program };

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

    // A close from outside: OnCloseRequest, unload (the back end taking the
    // window down), OnTerminate and the end. Returns whether the window goes,
    // which it always does.
    bool Close(CloseReason reason, const std::function<void()>& unload = {});

    // The pointer over a picture box, a button pressed on one, a click (the
    // left button pressed and released over it). Only the title strip takes
    // a press, and only the result pane's left press counts: its click acts
    // at the press's height.
    void PointerMoved(Box box);
    void Pressed(Box box, MouseButton button, platform::Twips y);
    void Clicked(Box box);
    // A key typed into the search entry; returns whether the entry takes it.
    bool KeyTyped(char32_t typed);
    void MenuCommandChosen(MenuCommand command);

    void ScrollChange(Origin origin);
    // The scroll bar's thumb dragged.
    void Scroll();
    void Resize(Origin origin);
    void Tick();
    // The capture's trigger: a capture of source's word asked for, or input
    // that asks for none.
    void CaptureRequested(platform::WordSource& source);
    void NonCapturePress();
    // A capture's source has the word it waited for from the application.
    void CaptureWordArrived();
    void TrayActivate();
    void TrayMenu();

  private:
    static constexpr platform::Twips kNoPress = -1;

    // Whether an event of origin runs now, under the rules above.
    bool Runs(Origin origin) const;
    // call(handlers) under the rules above; name tells the log which handler failed.
    template <typename Call>
    void Run(Origin origin, std::string_view name, Call&& call) noexcept;

    std::function<void()> leave_;
    ui::MainWindowEvents* handlers_ = nullptr;
    bool loading_ = false;
    bool ended_ = false;
    // Where the left button last went down on the result pane.
    platform::Twips paneLeftPressY_ = kNoPress;
};

}  // namespace lusaflex::ui
