/*
 * Catches right-button presses made with Control held anywhere on the X display. It grabs the
 * button on the root window in synchronous pointer mode, so each press waits while onPress_
 * decides what to do with it. A press is taken only when TakeEvent is called from inside onPress_.
 * A taken press is kept from applications, and holding_ stays set until the matching release or
 * the guard timer ends the hold; the callbacks queued by WhenReleased then run in order. Presses
 * that are not taken, or that come while holding or stopped, are replayed to the application
 * underneath.
 */
#include "platform/x11/input_hook_x11.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace lusaflex::platform::x11 {
namespace {

constexpr unsigned int kButton = Button3;
// A release that never comes (a lost grab) must not hold the capture forever.
constexpr int kReleaseGuardMs = 3000;

// The modifier bit a key is mapped to (NumLock is usually Mod2), or 0.
unsigned int ModifierOfKey(Display* display, KeySym keysym) {
    // A keysym with no keycode gives 0, which the code != 0 test never matches. The outer loop
    // stops at the first modifier row holding the key: NumLock in row 4 gives 1 << 4, which is
    // Mod2Mask.
    const KeyCode code = XKeysymToKeycode(display, keysym);
    XModifierKeymap* map = XGetModifierMapping(display);
    if (map == nullptr) return 0;
    unsigned int mask = 0;
    for (int modifier = 0; modifier < 8 && mask == 0; ++modifier) {
        for (int k = 0; k < map->max_keypermod; ++k) {
            if (code != 0 && map->modifiermap[modifier * map->max_keypermod + k] == code) {
                mask = 1u << modifier;
                break;
            }
        }
    }
    XFreeModifiermap(map);
    return mask;
}

}  // namespace

InputHookX11::InputHookX11(X11Connection& x11, std::function<void(const InputPress&)> onPress)
    : x11_(x11), onPress_(std::move(onPress)) {
    x11_.SetEventHandler([this](const XEvent& event) { OnEvent(event); });
    releaseGuard_.setSingleShot(true);
    releaseGuard_.setInterval(kReleaseGuardMs);
    // The active grab may still stand when the release is lost, so it is dropped explicitly before
    // the hold ends as a release would end it.
    QObject::connect(&releaseGuard_, &QTimer::timeout, [this] {
        XUngrabPointer(x11_.display(), CurrentTime);
        XFlush(x11_.display());
        Release();
    });
}

InputHookX11::~InputHookX11() {
    StopHook();
    x11_.SetEventHandler(nullptr);
}

std::vector<unsigned int> InputHookX11::ModifierVariants() const {
    Display* display = x11_.display();
    const unsigned int optional[] = {ShiftMask, LockMask, ModifierOfKey(display, XK_Num_Lock),
                                     ModifierOfKey(display, XK_Scroll_Lock)};
    // XGrabButton matches an exact modifier set, so every combination of the optional locks is
    // grabbed as well. Starting from {Control}, each usable mask doubles the list: Shift, Lock and
    // Mod2 give 8 variants. A mask of 0 (key not mapped) or one equal to Control is skipped, and
    // the & test keeps a shared mask from adding duplicates.
    std::vector<unsigned int> variants{ControlMask};
    for (unsigned int mask : optional) {
        if (mask == 0 || mask == ControlMask) continue;
        const std::size_t n = variants.size();
        for (std::size_t i = 0; i < n; ++i) {
            if ((variants[i] & mask) == 0) variants.push_back(variants[i] | mask);
        }
    }
    return variants;
}

void InputHookX11::StartHook() {
    if (running_) return;
    Display* display = x11_.display();
    for (unsigned int modifiers : ModifierVariants()) {
        // Synchronous pointer: the press waits for our answer, take or pass on.
        XGrabButton(display, kButton, modifiers, x11_.root(), False,
                    ButtonPressMask | ButtonReleaseMask, GrabModeSync, GrabModeAsync, None, None);
    }
    // Sync makes the server report a failed grab, such as BadAccess when another client holds the
    // button, before TakeError is read; any error leaves the hook off.
    x11_.Sync();
    running_ = x11_.TakeError() == 0;
    if (!running_) {
        // Another client holds the gesture: take none of the variants.
        XUngrabButton(display, kButton, AnyModifier, x11_.root());
        XFlush(display);
    }
}

void InputHookX11::StopHook() {
    if (!running_) return;
    running_ = false;
    // AnyModifier removes every grabbed variant in one call.
    XUngrabButton(x11_.display(), kButton, AnyModifier, x11_.root());
    XFlush(x11_.display());
}

void InputHookX11::TakeEvent() {
    // Takes effect only while onPress_ runs; a call at any other time is ignored.
    if (inPress_) taken_ = true;
}

Held InputHookX11::HeldAt(unsigned int state, unsigned int button) {
    // The state is the one before the press: the pressed button is added.
    Held held = Held::Nothing;
    if (state & ControlMask) held |= Held::Control;
    if (state & ShiftMask) held |= Held::Shift;
    if ((state & Button1Mask) || button == Button1) held |= Held::LeftButton;
    if ((state & Button2Mask) || button == Button2) held |= Held::MiddleButton;
    if ((state & Button3Mask) || button == Button3) held |= Held::RightButton;
    return held;
}

void InputHookX11::OnEvent(const XEvent& event) {
    Display* display = x11_.display();
    if (event.type == ButtonPress && event.xbutton.button == kButton) {
        // A second press while a taken one is still held, or any press while the hook is stopped,
        // goes straight back to the application.
        if (holding_ || !running_) {
            XAllowEvents(display, ReplayPointer, event.xbutton.time);
            XFlush(display);
            return;
        }
        // inPress_ brackets the callback so that TakeEvent counts only during it; taken_ is reset
        // for each press.
        inPress_ = true;
        taken_ = false;
        onPress_({Pressed::RightButton, HeldAt(event.xbutton.state, event.xbutton.button)});
        inPress_ = false;
        if (taken_) {
            // The grab lasts until the release, which then reaches us too.
            holding_ = true;
            // The guard is started here, so a release that never arrives ends the hold after
            // kReleaseGuardMs.
            releaseGuard_.start();
            // AsyncPointer resumes pointer processing without replaying, so the application never
            // sees this press.
            XAllowEvents(display, AsyncPointer, event.xbutton.time);
        } else {
            // ReplayPointer ends the frozen grab and sends the press on as if no grab existed.
            XAllowEvents(display, ReplayPointer, event.xbutton.time);
        }
        XFlush(display);
    } else if (event.type == ButtonRelease && event.xbutton.button == kButton && holding_) {
        Release();
    }
}

void InputHookX11::Release() {
    releaseGuard_.stop();
    holding_ = false;
    // The queue is moved out first, with holding_ already false, so a callback that calls
    // WhenReleased runs at once instead of appending to the list being walked.
    auto waiting = std::move(afterRelease_);
    afterRelease_.clear();
    for (auto& then : waiting) then();
}

void InputHookX11::WhenReleased(std::function<void()> then) {
    // When no taken press is being held, the callback runs immediately, inside this call.
    if (!holding_) {
        then();
        return;
    }
    afterRelease_.push_back(std::move(then));
}

}  // namespace lusaflex::platform::x11
