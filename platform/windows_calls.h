#pragma once
// The Windows calls the capture and the window use, by their Windows names.
// The Linux back end gives the same effects through the X server.
#include <cstdint>
#include <string>

#include "platform/form.h"

namespace lusaflex::platform {

inline constexpr std::intptr_t HWND_TOPMOST = -1;
inline constexpr std::uint32_t SWP_NOSIZE = 0x0001;
inline constexpr std::uint32_t SWP_NOMOVE = 0x0002;
inline constexpr std::uint32_t KEYEVENTF_KEYUP = 0x0002;
inline constexpr std::uint32_t MOUSEEVENTF_LEFTDOWN = 0x0002;
inline constexpr std::uint32_t MOUSEEVENTF_LEFTUP = 0x0004;
inline constexpr std::uint8_t VK_SHIFT = 0x10;
inline constexpr std::uint8_t VK_CONTROL = 0x11;
inline constexpr std::uint8_t VK_LEFT = 0x25;
inline constexpr std::uint8_t VK_RIGHT = 0x27;
inline constexpr std::uint32_t MAPVK_VK_TO_VSC = 0;
inline constexpr std::uint32_t WM_NCLBUTTONDOWN = 0xA1;
inline constexpr std::uintptr_t HTCAPTION = 2;
inline constexpr std::int32_t BITSPIXEL = 12;

class WindowsCalls {
public:
    WindowsCalls() = default;
    WindowsCalls(const WindowsCalls&) = delete;
    WindowsCalls& operator=(const WindowsCalls&) = delete;
    virtual ~WindowsCalls() = default;

    virtual bool SetWindowPos(WindowHandle hwnd, std::intptr_t insertAfter, int x, int y, int cx,
                              int cy, std::uint32_t flags) = 0;
    virtual void keybd_event(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags,
                             std::uintptr_t extraInfo) = 0;
    virtual void mouse_event(std::uint32_t flags, std::uint32_t dx, std::uint32_t dy,
                             std::uint32_t data, std::uintptr_t extraInfo) = 0;
    virtual std::uint32_t MapVirtualKeyA(std::uint32_t code, std::uint32_t mapType) = 0;
    virtual std::int16_t VkKeyScanA(char ch) = 0;
    // Converts an ANSI string to the OEM code page.
    virtual std::string CharToOemA(const std::string& text) = 0;
    virtual std::uint32_t OemKeyScan(std::uint16_t oemChar) = 0;
    virtual bool ReleaseCapture() = 0;
    virtual std::intptr_t SendMessageA(WindowHandle hwnd, std::uint32_t msg, std::uintptr_t wParam,
                                       std::intptr_t lParam) = 0;
    virtual std::int32_t GetDeviceCaps(DeviceContext hdc, std::int32_t index) = 0;
    // Class name of the top-level window under the pointer ("" when none), so
    // that the capture can tell a terminal emulator apart.
    virtual std::string WindowClassUnderPointer() = 0;
};

}  // namespace lusaflex::platform
