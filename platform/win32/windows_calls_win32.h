#pragma once
// The Windows calls of the capture and the window, passed to user32 and gdi32
// (the names are the same; the numbers are the same). Window positions wait
// for the synthetic input sent before them to reach its target.
#include "platform/win32/input_playback.h"
#include "platform/windows_calls.h"

namespace lusaflex::win32 {

class WindowsCallsWin32 final : public platform::WindowsCalls {
public:
    explicit WindowsCallsWin32(InputPlayback& playback) : playback_(playback) {}

    // The result is that of the call when it is made at once, else true.
    bool SetWindowPos(platform::WindowHandle hwnd, std::intptr_t insertAfter, int x, int y,
                      int cx, int cy, std::uint32_t flags) override;
    void keybd_event(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags,
                     std::uintptr_t extraInfo) override;
    void mouse_event(std::uint32_t flags, std::uint32_t dx, std::uint32_t dy, std::uint32_t data,
                     std::uintptr_t extraInfo) override;
    std::uint32_t MapVirtualKeyA(std::uint32_t code, std::uint32_t mapType) override;
    std::int16_t VkKeyScanA(char ch) override;
    std::string CharToOemA(const std::string& text) override;
    std::uint32_t OemKeyScan(std::uint16_t oemChar) override;
    bool ReleaseCapture() override;
    std::intptr_t SendMessageA(platform::WindowHandle hwnd, std::uint32_t msg,
                               std::uintptr_t wParam, std::intptr_t lParam) override;
    std::int32_t GetDeviceCaps(platform::DeviceContext hdc, std::int32_t index) override;
    std::string WindowClassUnderPointer() override;

private:
    InputPlayback& playback_;
};

}  // namespace lusaflex::win32
