#pragma once
// Registers this back end's window classes once, each with a procedure that
// hands messages to the C++ object stored in the window's user data.
#include "platform/win32/win32_api.h"

namespace lusaflex::platform::win32 {

// Implemented by every object that owns a window of one of our classes.
class MessageTarget {
  public:
    virtual ~MessageTarget() = default;
    virtual LRESULT OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) = 0;
};

// Registers the class on first use; background may be nullptr.
const wchar_t* WindowClass(const wchar_t* name, HBRUSH background, HICON icon, UINT style);

// Creates a window whose messages go to target from WM_NCCREATE on.
HWND CreateTargetWindow(MessageTarget& target, DWORD exStyle, const wchar_t* className,
                        const wchar_t* title, DWORD style, int x, int y, int width, int height,
                        HWND parent);

// A message-only window of the named class, for timers and the system's notices.
HWND CreateMessageWindow(MessageTarget& target, const wchar_t* className);

}  // namespace lusaflex::platform::win32
