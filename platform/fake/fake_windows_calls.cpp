#include "platform/fake/fake_windows_calls.h"

namespace lusaflex::platform::fake {
namespace {

std::string Args(std::initializer_list<double> values) {
    std::string out;
    for (const double v : values) {
        if (!out.empty()) out += ",";
        out += Num(v);
    }
    return out;
}

}  // namespace

bool FakeWindowsCalls::SetWindowPos(WindowHandle hwnd, std::intptr_t insertAfter, int x, int y,
                                    int cx, int cy, std::uint32_t flags) {
    Record("SetWindowPos",
           Args({static_cast<double>(hwnd), static_cast<double>(insertAfter),
                 static_cast<double>(x), static_cast<double>(y), static_cast<double>(cx),
                 static_cast<double>(cy), static_cast<double>(flags)}));
    return true;
}

void FakeWindowsCalls::keybd_event(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags,
                                   std::uintptr_t extraInfo) {
    Record("keybd_event", Args({static_cast<double>(vk), static_cast<double>(scan),
                                static_cast<double>(flags), static_cast<double>(extraInfo)}));
}

void FakeWindowsCalls::mouse_event(std::uint32_t flags, std::uint32_t dx, std::uint32_t dy,
                                   std::uint32_t data, std::uintptr_t extraInfo) {
    Record("mouse_event",
           Args({static_cast<double>(flags), static_cast<double>(dx), static_cast<double>(dy),
                 static_cast<double>(data), static_cast<double>(extraInfo)}));
}

std::uint32_t FakeWindowsCalls::MapVirtualKeyA(std::uint32_t code, std::uint32_t mapType) {
    Record("MapVirtualKeyA", Args({static_cast<double>(code), static_cast<double>(mapType)}));
    const auto it = scanCodes.find(code);
    return it == scanCodes.end() ? 0 : it->second;
}

std::int16_t FakeWindowsCalls::VkKeyScanA(char ch) {
    Record("VkKeyScanA", Num(static_cast<unsigned char>(ch)));
    return vkKeyScanResult;
}

std::string FakeWindowsCalls::CharToOemA(const std::string& text) {
    Record("CharToOemA", text);
    return oemText.empty() ? text : oemText;
}

std::uint32_t FakeWindowsCalls::OemKeyScan(std::uint16_t oemChar) {
    Record("OemKeyScan", Num(oemChar));
    return oemKeyScanResult;
}

bool FakeWindowsCalls::ReleaseCapture() {
    Record("ReleaseCapture");
    return true;
}

std::intptr_t FakeWindowsCalls::SendMessageA(WindowHandle hwnd, std::uint32_t msg,
                                             std::uintptr_t wParam, std::intptr_t lParam) {
    Record("SendMessageA", Args({static_cast<double>(hwnd), static_cast<double>(msg),
                                 static_cast<double>(wParam), static_cast<double>(lParam)}));
    return 0;
}

std::int32_t FakeWindowsCalls::GetDeviceCaps(DeviceContext hdc, std::int32_t index) {
    Record("GetDeviceCaps", Args({static_cast<double>(hdc), static_cast<double>(index)}));
    return bitsPerPixel;
}

std::string FakeWindowsCalls::WindowClassUnderPointer() {
    Record("WindowClassUnderPointer");
    return windowClass;
}

}  // namespace lusaflex::platform::fake
