#pragma once
// A hidden top-level window to hold the controls under test.
#include "platform/win32/win32_api.h"

namespace lusaflex::platform::win32 {

class TestWindow {
  public:
    TestWindow()
        : hwnd_(CreateWindowExW(0, L"STATIC", L"test", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr)) {}
    ~TestWindow() { DestroyWindow(hwnd_); }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    HWND hwnd() const { return hwnd_; }

  private:
    HWND hwnd_;
};

}  // namespace lusaflex::platform::win32
