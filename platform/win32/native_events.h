#pragma once
// The Win32 messages of the main window and its controls as the UI's typed
// events: the one place this back end reads a message for what happened.
#include "platform/win32/win32_api.h"

#include <optional>

#include "ui/main_window_events.h"

namespace lusaflex::platform::win32 {

// The button a WM_LBUTTONDOWN, WM_RBUTTONDOWN or WM_MBUTTONDOWN presses;
// none for any other message.
std::optional<ui::MouseButton> ButtonPressedBy(UINT message);

// The key a WM_CHAR types: its UTF-16 unit (the Return key's CR is kEnterKey).
char32_t KeyTypedBy(WPARAM wParam);

// Why a message closes the main window: its close command (WM_CLOSE), the
// end of the session (WM_ENDSESSION saying it ends); none otherwise.
std::optional<ui::CloseReason> CloseReasonOf(UINT message, WPARAM wParam);

}  // namespace lusaflex::platform::win32
