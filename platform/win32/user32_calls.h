#pragma once
// The user32 calls the synthetic input and the window manager are made of,
// by their own names and arguments; virtual, so that tests can record what
// an intent sends without sending it.
#include "platform/win32/win32_api.h"

#include <string>

namespace lusaflex::platform::win32 {

class User32Calls {
  public:
    User32Calls() = default;
    User32Calls(const User32Calls&) = delete;
    User32Calls& operator=(const User32Calls&) = delete;
    virtual ~User32Calls() = default;

    virtual void keybd_event(BYTE vk, BYTE scan, DWORD flags, ULONG_PTR extraInfo);
    virtual void mouse_event(DWORD flags, DWORD dx, DWORD dy, DWORD data, ULONG_PTR extraInfo);
    virtual UINT MapVirtualKeyA(UINT code, UINT mapType);
    virtual SHORT VkKeyScanA(CHAR ch);
    // The text in the OEM code page.
    virtual std::string CharToOemA(const std::string& text);
    virtual DWORD OemKeyScan(WORD oemChar);
    virtual BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy,
                              UINT flags);
    virtual BOOL SetForegroundWindow(HWND hwnd);
    virtual BOOL ReleaseCapture();
    virtual LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    // The top-level window under the pointer (GetCursorPos, WindowFromPoint,
    // GetAncestor), or nullptr.
    virtual HWND TopLevelUnderPointer();
    // GetClassNameW, in UTF-8.
    virtual std::string ClassName(HWND hwnd);
};

}  // namespace lusaflex::platform::win32
