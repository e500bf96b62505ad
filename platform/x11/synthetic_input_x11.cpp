#include "platform/x11/synthetic_input_x11.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace lusaflex::platform::x11 {
namespace {

unsigned long KeysymOf(Key key) {
    switch (key) {
        case Key::Control:
            return XK_Control_L;
        case Key::Shift:
            return XK_Shift_L;
        case Key::Left:
            return XK_Left;
        case Key::Right:
            return XK_Right;
        case Key::CopyLetter:
            return XK_c;
    }
    return NoSymbol;
}

}  // namespace

SyntheticInputX11::SyntheticInputX11(X11Connection& x11, InputHookX11* hook)
    : x11_(x11), hook_(hook) {
    pause_.setSingleShot(true);
    pause_.setInterval(kAfterClickMs);
    QObject::connect(&pause_, &QTimer::timeout, [this] {
        if (const XWindowId target = x11_.ClientWindowUnderPointer()) {
            XSetInputFocus(x11_.display(), target, RevertToParent, CurrentTime);
        }
        Play();
    });
}

void SyntheticInputX11::KeyDown(Key key) { QueueKey(KeysymOf(key), true); }

void SyntheticInputX11::KeyUp(Key key) {
    QueueKey(KeysymOf(key), false);
    // The left CTRL stands for Control; a right one the user holds must go up
    // too. The server drops the release of a key that is not down.
    if (key == Key::Control) QueueKey(XK_Control_R, false);
}

void SyntheticInputX11::ClickLeftButton() {
    QueueButton(Button1, true);
    QueueButton(Button1, false);
}

void SyntheticInputX11::QueueKey(unsigned long keysym, bool down) {
    // Looked up now: the layout may change between two gestures.
    const unsigned int keycode = XKeysymToKeycode(x11_.display(), keysym);
    if (keycode == 0) return;  // no key of this layout types it
    steps_.push_back({true, keycode, down, nullptr});
    Schedule();
}

void SyntheticInputX11::QueueButton(unsigned int button, bool down) {
    steps_.push_back({false, button, down, nullptr});
    Schedule();
}

void SyntheticInputX11::InOrder(std::function<void()> call) {
    if (Idle()) {
        call();
        return;
    }
    steps_.push_back({false, 0, false, std::move(call)});
}

void SyntheticInputX11::WhenPlayed(std::function<void()> change) {
    if (Idle() && afterwards_.empty()) {
        change();
        return;
    }
    afterwards_.push_back(std::move(change));
}

void SyntheticInputX11::Schedule() {
    if (scheduled_ || playing_) return;
    scheduled_ = true;
    // Never inside the asking handler: the press it answers is still frozen.
    QTimer::singleShot(0, [this] {
        scheduled_ = false;
        playing_ = true;
        if (hook_ != nullptr) {
            hook_->WhenReleased([this] { Play(); });
        } else {
            Play();
        }
    });
}

void SyntheticInputX11::Play() {
    Display* display = x11_.display();
    while (!steps_.empty()) {
        const Step step = steps_.front();
        steps_.pop_front();
        if (step.call) {
            step.call();
            continue;
        }
        if (step.key) {
            XTestFakeKeyEvent(display, step.code, step.down ? True : False, CurrentTime);
            continue;
        }
        // A gesture made while an earlier one plays holds a taken press of its
        // own: a click now would go to our grab, not to the application, and
        // the keys would act on the earlier word's caret.
        if (step.down && hook_ != nullptr && hook_->HoldingTakenPress()) {
            steps_.push_front(step);
            x11_.Sync();
            hook_->WhenReleased([this] { Play(); });
            return;
        }
        XTestFakeButtonEvent(display, step.code, step.down ? True : False, CurrentTime);
        if (!step.down) {
            x11_.Sync();
            pause_.start();
            return;  // the pause's end plays on
        }
    }
    x11_.Sync();
    x11_.TakeError();
    playing_ = false;
    FinishIfDone();
}

void SyntheticInputX11::FinishIfDone() {
    while (Idle() && !afterwards_.empty()) {
        auto change = std::move(afterwards_.front());
        afterwards_.pop_front();
        change();
    }
}

}  // namespace lusaflex::platform::x11
