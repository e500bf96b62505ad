#pragma once
// Plays synthetic key and button transitions through XTest, each key by the
// keycode its keysym has in the current layout, in the order they were asked
// for, once the handler that asked has returned: after a taken press has been
// released (so that the click reaches the application and not our grab), and
// with a short pause after each click in which the window manager focuses the
// clicked window; before the keys, the input focus is set to the window under
// the pointer, so they reach it with or without a window manager. Changes to
// our own windows asked for meanwhile wait until the input has been played, so
// that they cannot come between the pointer and its target. A click waits,
// too, while a later gesture's taken press is still held, and what must happen
// between two transitions (the clipboard emptied before the copy) is run in
// its place among them.
#include <QTimer>
#include <deque>
#include <functional>

#include "platform/qt/played_input.h"
#include "platform/synthetic_input.h"
#include "platform/x11/input_hook_x11.h"
#include "platform/x11/x11_connection.h"

namespace lusaflex::platform::x11 {

class SyntheticInputX11 final : public SyntheticInput, public qt::PlayedInput {
  public:
    // The pause after a click: long enough for a window manager to react to
    // the click, short enough to go unnoticed.
    static constexpr int kAfterClickMs = 30;

    SyntheticInputX11(X11Connection& x11, InputHookX11* hook);

    void KeyDown(Key key) override;
    void KeyUp(Key key) override;
    void ClickLeftButton() override;
    // Runs change once everything queued so far has been played; at once when
    // nothing waits.
    void WhenPlayed(std::function<void()> change);
    // Runs call between the transitions queued before it and those queued
    // after it; at once when nothing waits.
    void InOrder(std::function<void()> call) override;
    bool Idle() const override { return steps_.empty() && !playing_; }

  private:
    void QueueKey(unsigned long keysym, bool down);
    void QueueButton(unsigned int button, bool down);

    struct Step {
        bool key;
        unsigned int code;
        bool down;
        std::function<void()> call;  // set: no transition, this is run instead
    };
    void Schedule();
    void Play();
    void FinishIfDone();

    X11Connection& x11_;
    InputHookX11* hook_;
    std::deque<Step> steps_;
    std::deque<std::function<void()>> afterwards_;
    bool scheduled_ = false;
    bool playing_ = false;
    QTimer pause_;
};

}  // namespace lusaflex::platform::x11
