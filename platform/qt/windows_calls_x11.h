#pragma once
// The Windows calls of the capture and the window, given through the X server:
// XTest input, the X keyboard map, the window manager's states and moves.
#include "platform/qt/keyboard_map_x11.h"
#include "platform/qt/main_window_qt.h"
#include "platform/qt/synthetic_input_x11.h"
#include "platform/qt/x11_connection.h"
#include "platform/windows_calls.h"

namespace lusaflex::platform::qt {

inline constexpr std::uint32_t MOUSEEVENTF_RIGHTDOWN = 0x0008;
inline constexpr std::uint32_t MOUSEEVENTF_RIGHTUP = 0x0010;
inline constexpr std::uint32_t MOUSEEVENTF_MIDDLEDOWN = 0x0020;
inline constexpr std::uint32_t MOUSEEVENTF_MIDDLEUP = 0x0040;
inline constexpr std::uint8_t VK_RCONTROL = 0xA3;

class WindowsCallsX11 final : public WindowsCalls {
public:
    WindowsCallsX11(X11Connection& x11, SyntheticInputX11& input, MainWindowQt& mainWindow);

    bool SetWindowPos(WindowHandle hwnd, std::intptr_t insertAfter, int x, int y, int cx, int cy,
                      std::uint32_t flags) override;
    void keybd_event(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags,
                     std::uintptr_t extraInfo) override;
    void mouse_event(std::uint32_t flags, std::uint32_t dx, std::uint32_t dy, std::uint32_t data,
                     std::uintptr_t extraInfo) override;
    // Map type 0: the keycode of the key; other map types are not used here (0).
    std::uint32_t MapVirtualKeyA(std::uint32_t code, std::uint32_t mapType) override;
    // Low byte the virtual key, high byte 1 when SHIFT is needed; -1 when no key types it.
    std::int16_t VkKeyScanA(char ch) override;
    // ASCII is the same in the OEM code page; anything else becomes "?".
    std::string CharToOemA(const std::string& text) override;
    // Low word the keycode, high word 1 when SHIFT is needed; 0xFFFFFFFF when none.
    std::uint32_t OemKeyScan(std::uint16_t oemChar) override;
    bool ReleaseCapture() override;
    std::intptr_t SendMessageA(WindowHandle hwnd, std::uint32_t msg, std::uintptr_t wParam,
                               std::intptr_t lParam) override;
    std::int32_t GetDeviceCaps(DeviceContext hdc, std::int32_t index) override;
    std::string WindowClassUnderPointer() override;

private:
    X11Connection& x11_;
    SyntheticInputX11& input_;
    MainWindowQt& mainWindow_;
    KeyboardMap keys_;
};

}  // namespace lusaflex::platform::qt
