// Holds the test desktop open while ctest runs: with no Wine program left on
// it, Wine ends its desktop process, and the next test that opens a window
// starts a new one, which inherits ctest's output pipe and keeps that test
// waiting until it ends. Started by the test stage, never by ctest.
#include "platform/win32/win32_api.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    DestroyWindow(window);
    return 0;
}
