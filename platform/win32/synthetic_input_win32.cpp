#include "platform/win32/synthetic_input_win32.h"

namespace lusaflex::platform::win32 {
namespace {

constexpr CHAR kCopyChar = 'c';

BYTE VirtualKey(platform::Key key) {
    switch (key) {
        case platform::Key::Control:
            return VK_CONTROL;
        case platform::Key::Shift:
            return VK_SHIFT;
        case platform::Key::Left:
            return VK_LEFT;
        case platform::Key::Right:
            return VK_RIGHT;
        case platform::Key::CopyLetter:
            break;
    }
    return 0;
}

}  // namespace

void SyntheticInputWin32::KeyDown(platform::Key key) { Send(key, 0); }

void SyntheticInputWin32::KeyUp(platform::Key key) { Send(key, KEYEVENTF_KEYUP); }

void SyntheticInputWin32::Send(platform::Key key, DWORD flags) {
    const bool down = (flags & KEYEVENTF_KEYUP) == 0;
    Codes codes;
    if (key == platform::Key::CopyLetter) {
        if (down || !copyLetterDown_) copyLetter_ = CopyLetter();
        copyLetterDown_ = down;
        codes = copyLetter_;
    } else {
        codes.vk = VirtualKey(key);
        codes.scan = static_cast<BYTE>(user32_.MapVirtualKeyA(codes.vk, MAPVK_VK_TO_VSC) & 0xFF);
    }
    playback_.Sent();
    user32_.keybd_event(codes.vk, codes.scan, flags, 0);
}

SyntheticInputWin32::Codes SyntheticInputWin32::CopyLetter() {
    // Only the low bytes count: VkKeyScanA's high byte is the shift state,
    // OemKeyScan's high word its own flags.
    Codes codes;
    codes.vk = static_cast<BYTE>(user32_.VkKeyScanA(kCopyChar) & 0xFF);
    const std::string oem = user32_.CharToOemA(std::string(1, kCopyChar));
    const char oemChar = oem.empty() ? ' ' : oem[0];
    codes.scan = static_cast<BYTE>(user32_.OemKeyScan(static_cast<unsigned char>(oemChar)) & 0xFF);
    return codes;
}

void SyntheticInputWin32::ClickLeftButton() {
    if (HWND target = user32_.TopLevelUnderPointer()) user32_.SetForegroundWindow(target);
    Button(MOUSEEVENTF_LEFTDOWN);
    Button(MOUSEEVENTF_LEFTUP);
}

void SyntheticInputWin32::Button(DWORD flag) {
    playback_.Sent();
    user32_.mouse_event(flag, 0, 0, 0, 0);
}

}  // namespace lusaflex::platform::win32
