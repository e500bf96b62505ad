#include "platform/win32/canvas.h"

#include <gtest/gtest.h>

#include "platform/win32/layout_font.h"
#include "ui/main_window_layout.h"

namespace lusaflex::platform::win32 {
namespace {

using platform::Rgb;

constexpr platform::Colour kBack = Rgb(255, 255, 192);
constexpr platform::Colour kRed = Rgb(255, 0, 0);

class CanvasTest : public ::testing::Test {
  protected:
    PixelScale scale{96, 96};  // 15 twips a pixel
    HFONT font = CreateLayoutFont({"Arial", 9.0f, true}, scale);
    Canvas canvas{scale, font, kBack, Rgb(0, 0, 0)};

    void SetUp() override { canvas.Resize(60, 40); }
    void TearDown() override { DeleteObject(font); }

    int Count(platform::Colour colour, RECT area) const {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) n += canvas.ColourAt(x, y) == colour;
        }
        return n;
    }
};

TEST_F(CanvasTest, FilledBoxHoldsBothCornersWhicheverWayTheyAreGiven) {
    // 150 twips are 10 pixels: pixels 0 to 10 inclusive.
    canvas.FillBox(150, 150, 0, 0, kRed);
    EXPECT_EQ(Count(kRed, {0, 0, 60, 40}), 11 * 11);
    EXPECT_EQ(canvas.ColourAt(10, 10), kRed);
    EXPECT_EQ(canvas.ColourAt(11, 10), kBack);
    EXPECT_EQ(canvas.ColourAt(10, 11), kBack);
}

TEST_F(CanvasTest, TextIsDrawnOverTheShadeWithoutABackground) {
    canvas.FillBox(0, 0, 59 * 15, 39 * 15, kRed);
    platform::PrintCursor cursor;
    canvas.Print("WWW", cursor);
    const RECT cell{0, 0, 40, 15};
    EXPECT_EQ(Count(kBack, cell), 0) << "the text cell was painted in the background colour";
    EXPECT_EQ(Count(Rgb(255, 255, 255), cell), 0) << "the text cell was painted opaque";
    EXPECT_GT(Count(Rgb(0, 0, 0), cell), 20) << "no glyph was drawn";
    EXPECT_EQ(cursor.x, 0);
    EXPECT_EQ(cursor.y, canvas.LineHeight());
}

TEST_F(CanvasTest, NegativePrintPositionsAreClippedNotRefused) {
    platform::PrintCursor cursor{0, -105};
    canvas.Print("-", cursor);
    EXPECT_FLOAT_EQ(cursor.y, -105 + canvas.LineHeight());
}

TEST_F(CanvasTest, GrowingKeepsTheDrawingAndFillsTheNewPartWithTheBackground) {
    canvas.FillBox(0, 0, 59 * 15, 39 * 15, kRed);
    canvas.Resize(60, 280);
    EXPECT_EQ(Count(kRed, {0, 0, 60, 40}), 60 * 40);
    EXPECT_EQ(Count(kBack, {0, 40, 60, 280}), 60 * 240);
    canvas.Clear();
    EXPECT_EQ(Count(kBack, {0, 0, 60, 280}), 60 * 280);
}

TEST(LayoutFont, EveryFaceTheFormsAskForResolvesToAnInstalledFace) {
    for (const char* face : {"MS Sans Serif", "MS Serif", "Arial"}) {
        SCOPED_TRACE(face);
        EXPECT_TRUE(FaceInstalled(AvailableFace(face)));
        // Away from 96 DPI a bitmap face would be small or stretched.
        for (const int dpi : {120, 144, 192}) {
            const std::wstring scalable = AvailableFace(face, dpi);
            EXPECT_TRUE(FaceInstalled(scalable)) << dpi;
            EXPECT_FALSE(BitmapFace(scalable)) << dpi;
        }
    }
}

// A caption reprinted in red over itself in black, as the hover does, with
// the fonts the main window makes for its boxes: no pixel of the black print
// may show at the glyphs' edges.
TEST(LayoutFont, CaptionsReprintedInRedOverBlackLeaveNoDarkFringe) {
    const PixelScale scale{96, 96};
    const platform::FormLayout& form = ui::MainWindowLayout();
    int boxes = 0;
    for (const platform::ControlLayout& control : form.controls) {
        if (control.kind != platform::ControlKind::PictureBox) continue;
        SCOPED_TRACE(control.name);
        ++boxes;
        HFONT font = CreateControlFont(form, control, scale);
        {
            Canvas canvas{scale, font, kBack, Rgb(0, 0, 0)};
            canvas.Resize(120, 40);
            for (platform::Colour colour : {Rgb(0, 0, 0), kRed}) {
                canvas.SetForeColor(colour);
                platform::PrintCursor cursor{15, 0};
                canvas.Print("Pesquisa=-", cursor);
            }
            int red = 0, other = 0;
            for (int y = 0; y < canvas.HeightPx(); ++y) {
                for (int x = 0; x < canvas.WidthPx(); ++x) {
                    const platform::Colour at = canvas.ColourAt(x, y);
                    red += at == kRed;
                    other += at != kRed && at != kBack;
                }
            }
            EXPECT_GT(red, 20) << "no caption was drawn";
            EXPECT_EQ(other, 0) << "pixels of neither the red print nor the background";
        }
        DeleteObject(font);
    }
    EXPECT_EQ(boxes, 5);
}

// Wine smooths only the larger of these faces; Windows' ClearType smooths
// them all, so every box's font must say so itself.
TEST(LayoutFont, OnlyTheBoxesFontsGiveUpAntialiasing) {
    const PixelScale scale{96, 96};
    const platform::FormLayout& form = ui::MainWindowLayout();
    for (const platform::ControlLayout& control : form.controls) {
        if (control.kind != platform::ControlKind::PictureBox &&
            control.kind != platform::ControlKind::TextBox) {
            continue;
        }
        SCOPED_TRACE(control.name);
        HFONT font = CreateControlFont(form, control, scale);
        LOGFONTW made{};
        ASSERT_EQ(GetObjectW(font, sizeof(made), &made), static_cast<int>(sizeof(made)));
        EXPECT_EQ(made.lfQuality, control.kind == platform::ControlKind::PictureBox
                                      ? NONANTIALIASED_QUALITY
                                      : DEFAULT_QUALITY);
        DeleteObject(font);
    }
}

}  // namespace
}  // namespace lusaflex::platform::win32
