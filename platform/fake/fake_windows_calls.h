#pragma once
// Recording Windows calls: synthetic input and window calls are logged in
// order with their arguments in decimal, e.g. "keybd_event(17,29,2,0)"; the
// key-code look-ups answer from programmable tables (a US layout by default)
// and are logged too, so that tests see each look-up before its key.
#include <map>
#include <string>

#include "platform/fake/call_log.h"
#include "platform/windows_calls.h"

namespace lusaflex::platform::fake {

class FakeWindowsCalls : public WindowsCalls, public Recorder {
  public:
    explicit FakeWindowsCalls(CallLog& log) : Recorder(log, "") {}

    bool SetWindowPos(WindowHandle hwnd, std::intptr_t insertAfter, int x, int y, int cx, int cy,
                      std::uint32_t flags) override;
    void keybd_event(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags,
                     std::uintptr_t extraInfo) override;
    void mouse_event(std::uint32_t flags, std::uint32_t dx, std::uint32_t dy, std::uint32_t data,
                     std::uintptr_t extraInfo) override;
    std::uint32_t MapVirtualKeyA(std::uint32_t code, std::uint32_t mapType) override;
    std::int16_t VkKeyScanA(char ch) override;
    std::string CharToOemA(const std::string& text) override;
    std::uint32_t OemKeyScan(std::uint16_t oemChar) override;
    bool ReleaseCapture() override;
    std::intptr_t SendMessageA(WindowHandle hwnd, std::uint32_t msg, std::uintptr_t wParam,
                               std::intptr_t lParam) override;
    std::int32_t GetDeviceCaps(DeviceContext hdc, std::int32_t index) override;
    std::string WindowClassUnderPointer() override;

    // Virtual key -> scan code; unknown keys give 0.
    std::map<std::uint32_t, std::uint32_t> scanCodes = {
        {VK_CONTROL, 0x1D}, {VK_SHIFT, 0x2A}, {VK_LEFT, 0x4B}, {VK_RIGHT, 0x4D}, {0x43, 0x2E}};
    std::int16_t vkKeyScanResult = 0x0043;    // "C" key, no shift state
    std::string oemText;                      // CharToOemA's answer; empty: the input itself
    std::uint32_t oemKeyScanResult = 0x002E;  // scan code of "c"
    std::int32_t bitsPerPixel = 32;
    std::string windowClass = "Notepad";
};

}  // namespace lusaflex::platform::fake
