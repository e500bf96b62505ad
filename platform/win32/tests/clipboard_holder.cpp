// Another program that keeps the clipboard open: clipboard_holder.exe SECONDS.
// Opens it, writes a file named in E2E_HELD (when given) once it holds it, and
// closes it after that many seconds.
#include "platform/win32/win32_api.h"

#include <cstdlib>
#include <fstream>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    const int seconds = std::atoi(commandLine);
    HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (!OpenClipboard(window)) return 1;
    if (const char* held = std::getenv("E2E_HELD")) std::ofstream(held) << "held\n";
    Sleep(static_cast<DWORD>(seconds > 0 ? seconds : 1) * 1000);
    CloseClipboard();
    DestroyWindow(window);
    return 0;
}
