#include "platform/win32/canvas.h"

#include <gtest/gtest.h>

#include "platform/win32/layout_font.h"

namespace lusaflex::win32 {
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
    }
}

}  // namespace
}  // namespace lusaflex::win32
