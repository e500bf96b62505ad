// The messages Windows sends the main window and its controls, as recorded
// from the message loop, read as the UI's typed events.
#include "platform/win32/native_events.h"

#include <gtest/gtest.h>

namespace lusaflex::platform::win32 {
namespace {

TEST(NativeEvents, EachButtonMessagePressesItsButtonAndNoOtherMessageDoes) {
    const std::pair<UINT, std::optional<ui::MouseButton>> rows[] = {
        {WM_LBUTTONDOWN, ui::MouseButton::Left},
        {WM_RBUTTONDOWN, ui::MouseButton::Right},
        {WM_MBUTTONDOWN, ui::MouseButton::Middle},
        {WM_LBUTTONUP, std::nullopt},
        {WM_MOUSEMOVE, std::nullopt},
        {WM_XBUTTONDOWN, std::nullopt},
        {WM_LBUTTONDBLCLK, std::nullopt},
    };
    for (const auto& [message, button] : rows) {
        SCOPED_TRACE(message);
        EXPECT_EQ(ButtonPressedBy(message), button);
    }
}

TEST(NativeEvents, WmCharTypesItsUtf16Unit) {
    const std::pair<WPARAM, char32_t> rows[] = {
        {0x0D, ui::kEnterKey}, {L'a', U'a'},    {0xE7, U'ç'},     {0x20AC, U'€'},
        {0x08, U'\b'},         {0x1B, U'\x1b'}, {0xD83D, 0xD83D},  // half a pair stays as sent
    };
    for (const auto& [wParam, key] : rows) {
        SCOPED_TRACE(wParam);
        EXPECT_EQ(KeyTypedBy(wParam), key);
    }
}

TEST(NativeEvents, OnlyACloseCommandOrAnEndingSessionClosesTheWindow) {
    EXPECT_EQ(CloseReasonOf(WM_CLOSE, 0), ui::CloseReason::User);
    EXPECT_EQ(CloseReasonOf(WM_ENDSESSION, TRUE), ui::CloseReason::Session);
    EXPECT_EQ(CloseReasonOf(WM_ENDSESSION, FALSE), std::nullopt) << "the session goes on";
    EXPECT_EQ(CloseReasonOf(WM_QUERYENDSESSION, 0), std::nullopt) << "only asked";
    EXPECT_EQ(CloseReasonOf(WM_DESTROY, 0), std::nullopt);
}

}  // namespace
}  // namespace lusaflex::platform::win32
