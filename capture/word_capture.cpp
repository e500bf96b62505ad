#include "capture/word_capture.h"

#include <utility>

#include "capture/terminal_windows.h"
#include "capture/window_restore.h"
#include "platform/failure.h"

namespace lusaflex::capture {
namespace {

constexpr char kCopyChar = 99;  // "c"

using platform::Attempt;
using platform::Held;
using platform::Pressed;

}  // namespace

bool IsCaptureGesture(const platform::InputPress& press) {
    return press.held == (Held::Control | Held::RightButton) &&
           (press.pressed == Pressed::RightButton || press.pressed == Pressed::Key);
}

WordCapture::WordCapture(const platform::MainWindowControls& controls,
                         const platform::Services& services, CaptureState& state,
                         std::function<void()> lookUpVerb)
    : controls_(controls), services_(services), state_(state), lookUpVerb_(std::move(lookUpVerb)) {}

void WordCapture::hook20001_InputMessage(const platform::InputPress& press) {
    if (!IsCaptureGesture(press)) {
        CaptureBusy = 0;
        return;
    }
    try {
        RunSequence();
    } catch (const std::exception&) {
        // A key this sequence pressed would stay down for every other program.
        ReleaseHeldKeys();
        // The gesture stays off until the user switches it on again.
        Attempt([&] { controls_.hook20001.StopHook(); });
        Attempt([&] { services_.dialogs.Beep(); });
    }
}

void WordCapture::RunSequence() {
    held_.clear();
    controls_.hook20001.TakeEvent();
    CaptureBusy = 1;

    // A terminal selects with the mouse only, and CTRL+C there interrupts the
    // running program: send it nothing at all.
    if (IsTerminalWindowClass(services_.windows.WindowClassUnderPointer())) {
        CaptureBusy = 0;
        services_.dialogs.Beep();
        return;
    }

    SendKey(platform::VK_CONTROL, platform::KEYEVENTF_KEYUP);  // the user still holds it
    std::int32_t one = 1;
    ClickLeftButton(one);
    SendKey(platform::VK_CONTROL, 0);
    PressKey(platform::VK_LEFT);
    SendKey(platform::VK_SHIFT, 0);
    PressKey(platform::VK_RIGHT);
    SendKey(platform::VK_SHIFT, platform::KEYEVENTF_KEYUP);

    services_.clipboard.Clear();

    // The "c" key of the user's layout, wherever it lies.
    copyKey_ = static_cast<std::int16_t>(services_.windows.VkKeyScanA(kCopyChar) & 0xFF);
    const std::string oem = services_.windows.CharToOemA("c");
    const char oemChar = oem.empty() ? ' ' : oem[0];
    copyScan_ = static_cast<std::int16_t>(
        services_.windows.OemKeyScan(static_cast<std::uint8_t>(oemChar)) & 0xFF);

    SendKey(platform::VK_CONTROL, 0);
    lastScan_ = copyScan_;
    const auto copyVk = static_cast<std::uint8_t>(copyKey_);
    const auto copyScan = static_cast<std::uint8_t>(copyScan_);
    Transition(copyVk, copyScan, 0);
    Transition(copyVk, copyScan, platform::KEYEVENTF_KEYUP);
    SendKey(platform::VK_CONTROL, platform::KEYEVENTF_KEYUP);

    RestoreMainWindow(controls_, services_.windows);
    CaptureBusy = 0;
    state_.CapturePending = 1;
}

void WordCapture::SendKey(std::uint8_t vk, std::uint32_t flags) {
    lastScan_ = static_cast<std::int32_t>(
        services_.windows.MapVirtualKeyA(vk, platform::MAPVK_VK_TO_VSC) & 0xFF);
    Transition(vk, static_cast<std::uint8_t>(lastScan_), flags);
}

void WordCapture::Transition(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags) {
    services_.windows.keybd_event(vk, scan, flags, 0);
    std::erase_if(held_, [vk](const HeldKey& key) { return key.vk == vk; });
    if ((flags & platform::KEYEVENTF_KEYUP) == 0) held_.push_back(HeldKey{vk, scan});
}

void WordCapture::ReleaseHeldKeys() {
    while (!held_.empty()) {
        const HeldKey key = held_.back();
        held_.pop_back();
        Attempt(
            [&] { services_.windows.keybd_event(key.vk, key.scan, platform::KEYEVENTF_KEYUP, 0); });
    }
}

void WordCapture::PressKey(std::uint8_t vk) {
    SendKey(vk, 0);
    SendKey(vk, platform::KEYEVENTF_KEYUP);
}

void WordCapture::ClickLeftButton(std::int32_t&) {
    services_.windows.mouse_event(platform::MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    services_.windows.mouse_event(platform::MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

void WordCapture::Timer1_Timer() {
    if (CaptureBusy == 1) return;
    if (state_.CapturePending == 0) return;
    bool empty = true;
    if (!Attempt([&] { empty = services_.clipboard.GetText().empty(); }) || empty) return;
    Attempt([&] { state_.CapturedText = services_.clipboard.GetText(); });
    Attempt([&] { controls_.Text1.SetText(state_.CapturedText); });
    state_.CapturePending = 0;
    Attempt(lookUpVerb_);
}

void WordCapture::atal_Click(std::int16_t) {
    controls_.form.Hide();
    const std::int16_t answer =
        services_.dialogs.MsgBox(kHookPrompt, platform::vbYesNo, kHookPromptTitle);
    if (answer == platform::vbYes) {
        controls_.hook20001.StopHook();
        controls_.hook20001.StartHook();
    } else if (answer == platform::vbNo) {
        controls_.hook20001.StopHook();
    }
}

}  // namespace lusaflex::capture
