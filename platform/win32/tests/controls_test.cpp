// The scroll bar and the search entry, as real Win32 controls in a hidden window.
#include <gtest/gtest.h>

#include <vector>

#include "platform/failure.h"
#include "platform/win32/scroll_bar_win32.h"
#include "platform/win32/text_box_win32.h"
#include "platform/win32/utf16.h"
#include "test_window.h"
#include "ui/main_window_events.h"

namespace lusaflex::platform::win32 {
namespace {

platform::ControlLayout Layout(platform::ControlKind kind) {
    platform::ControlLayout layout;
    layout.kind = kind;
    layout.left = 0;
    layout.top = 0;
    layout.width = 3000;
    layout.height = 2000;
    return layout;
}

class ScrollBarTest : public ::testing::Test {
  protected:
    TestWindow window;
    PixelScale scale{96, 96};
    ScrollBarWin32 bar{window.hwnd(), Layout(platform::ControlKind::VScrollBar), scale};
    int changes = 0;
    int writtenByProgram = 0;  // of the changes
    int scrolls = 0;

    void SetUp() override {
        bar.onChange = [this](bool byProgram) {
            ++changes;
            writtenByProgram += byProgram ? 1 : 0;
        };
        bar.onScroll = [this] { ++scrolls; };
        bar.SetMax(12210);
        bar.SetLargeChange(1221);
        bar.SetSmallChange(244);
    }
};

TEST_F(ScrollBarTest, WritingADifferentValueRaisesOneChangeAndMovesTheNativeBar) {
    bar.SetValue(1);
    EXPECT_EQ(changes, 0) << "1 is the start value";
    bar.SetValue(5000);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(writtenByProgram, 1);
    EXPECT_EQ(GetScrollPos(bar.hwnd(), SB_CTL), 5000);
    bar.SetValue(5000);
    EXPECT_EQ(changes, 1);
    bar.SetValue(32000);
    EXPECT_EQ(bar.Value(), 12210) << "kept inside the range";
}

TEST_F(ScrollBarTest, ArrowsTrackAndEndsMoveByTheirStepsWithinTheRange) {
    struct Case {
        std::int16_t from;
        int code;
        std::int16_t to;
    };
    const std::vector<Case> cases{
        {1, SB_LINEDOWN, 245},       {1, SB_PAGEDOWN, 1222}, {5000, SB_LINEUP, 4756},
        {5000, SB_PAGEUP, 3779},     {100, SB_PAGEUP, 0},    {12000, SB_PAGEDOWN, 12210},
        {12210, SB_LINEDOWN, 12210}, {700, SB_TOP, 0},       {700, SB_BOTTOM, 12210},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.from << " code " << c.code);
        bar.SetValue(c.from);
        changes = 0;
        writtenByProgram = 0;
        bar.HandleScroll(c.code);
        EXPECT_EQ(bar.Value(), c.to);
        EXPECT_EQ(changes, c.to == c.from ? 0 : 1);
        EXPECT_EQ(writtenByProgram, 0) << "moved by the user";
        EXPECT_EQ(scrolls, 0);
    }
}

class TextBoxTest : public ::testing::Test {
  protected:
    TestWindow window;
    PixelScale scale{96, 96};
    TextBoxWin32 box{window.hwnd(), Layout(platform::ControlKind::TextBox), scale, nullptr};
    std::vector<char32_t> offered;

    void Type(wchar_t ch) { SendMessageW(box.hwnd(), WM_CHAR, ch, 1); }
};

TEST_F(TextBoxTest, EveryCharacterIsOfferedToTheHandlerWhichMaySwallowIt) {
    box.onKeyTyped = [this](char32_t key) {
        offered.push_back(key);
        return key != ui::kEnterKey;
    };
    for (wchar_t ch : {L'f', L'x', L'\r', L'\x00E7'}) Type(ch);
    EXPECT_EQ(offered, (std::vector<char32_t>{U'f', U'x', ui::kEnterKey, U'ç'}));
    EXPECT_EQ(box.Text(), "fx\xC3\xA7") << "Enter swallowed, ç kept";
}

TEST_F(TextBoxTest, TextRoundTripsAccentsAndFocusFailsWhileHidden) {
    box.SetText("  Pretérito Mais-que-perfeito ");
    EXPECT_EQ(box.Text(), "  Pretérito Mais-que-perfeito ");
    EXPECT_THROW(box.SetFocus(), platform::PlatformError);
}

}  // namespace
}  // namespace lusaflex::platform::win32
