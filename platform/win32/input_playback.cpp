#include "platform/win32/input_playback.h"

namespace lusaflex::platform::win32 {
namespace {

constexpr wchar_t kClassName[] = L"LusaflexInputPlayback";
constexpr UINT_PTR kSettleTimer = 1;
constexpr UINT_PTR kLongestWaitTimer = 2;

}  // namespace

InputPlayback::InputPlayback() { hwnd_ = CreateMessageWindow(*this, kClassName); }

InputPlayback::~InputPlayback() {
    if (hwnd_) DestroyWindow(hwnd_);
}

void InputPlayback::Sent() {
    ++outstanding_;
    settling_ = false;
    KillTimer(hwnd_, kSettleTimer);
    SetTimer(hwnd_, kLongestWaitTimer, kLongestWaitMs, nullptr);
}

void InputPlayback::Seen() {
    if (outstanding_ == 0) return;  // another program's
    if (--outstanding_ > 0) return;
    // A timer, never at once: the hook that saw the last one has not returned yet.
    settling_ = true;
    SetTimer(hwnd_, kSettleTimer, kSettleMs, nullptr);
}

void InputPlayback::WhenPlayed(std::function<void()> change) {
    if (Idle()) {
        change();
        return;
    }
    changes_.push_back(std::move(change));
}

void InputPlayback::RunChanges() {
    KillTimer(hwnd_, kSettleTimer);
    KillTimer(hwnd_, kLongestWaitTimer);
    outstanding_ = 0;
    settling_ = false;
    while (!changes_.empty()) {
        auto change = std::move(changes_.front());
        changes_.pop_front();
        change();
    }
}

LRESULT InputPlayback::OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_TIMER && (wParam == kSettleTimer || wParam == kLongestWaitTimer)) {
        RunChanges();
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace lusaflex::platform::win32
