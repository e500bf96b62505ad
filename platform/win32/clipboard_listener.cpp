#include "platform/win32/clipboard_listener.h"

#include <utility>

namespace lusaflex::platform::win32 {
namespace {

constexpr wchar_t kClassName[] = L"LusaflexClipboardListener";
constexpr UINT_PTR kPollTimer = 1;

}  // namespace

ClipboardListener::ClipboardListener() { hwnd_ = CreateMessageWindow(*this, kClassName); }

ClipboardListener::~ClipboardListener() {
    Stop();
    if (hwnd_) DestroyWindow(hwnd_);
}

void ClipboardListener::Listen(std::function<void()> changed) {
    changed_ = std::move(changed);
    if (!changed_) {
        Stop();
        return;
    }
    if (registered_ || polling_ || !hwnd_) return;
    registered_ = AddClipboardFormatListener(hwnd_) != FALSE;
    if (registered_) return;
    polling_ = true;
    lastSequence_ = GetClipboardSequenceNumber();
    SetTimer(hwnd_, kPollTimer, kPollMs, nullptr);
}

void ClipboardListener::Stop() {
    if (registered_) RemoveClipboardFormatListener(hwnd_);
    if (polling_) KillTimer(hwnd_, kPollTimer);
    registered_ = polling_ = false;
}

void ClipboardListener::Changed() {
    // A copy: the listener may replace itself.
    if (auto listener = changed_) listener();
}

LRESULT ClipboardListener::OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CLIPBOARDUPDATE) {
        if (registered_) Changed();
        return 0;
    }
    if (msg == WM_TIMER && wParam == kPollTimer) {
        const DWORD sequence = GetClipboardSequenceNumber();
        if (polling_ && sequence != lastSequence_) {
            lastSequence_ = sequence;
            Changed();
        }
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace lusaflex::platform::win32
