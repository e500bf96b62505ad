#include "platform/qt/picture_box_qt.h"

#include <gtest/gtest.h>

#include "platform/qt/qt_units.h"

namespace lusaflex::platform::qt {
namespace {

constexpr Colour kPaleYellow = Rgb(255, 255, 192);
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kRed = Rgb(255, 0, 0);

ControlLayout Box(Twips width, Twips height) {
    ControlLayout layout;
    layout.name = "resultPane";
    layout.kind = ControlKind::PictureBox;
    layout.width = width;
    layout.height = height;
    layout.backColour = kPaleYellow;
    layout.foreColour = kBlack;
    layout.font = FontSpec{"Arial", 9.0f, true};
    return layout;
}

int CountColour(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return n;
}

TEST(PictureBoxQt, KeepsWhatIsDrawnBeforeItIsEverShownAndWhenItGrows) {
    // Start-up shades and prints into boxes that have never been on the screen.
    PictureBoxQt box(Box(4965, 2115), 0, 0, nullptr);
    const double tpp = TwipsPerPixel();
    box.FillBox(0, 0, 4965, 300, Rgb(10, 20, 30));
    box.SetCurrentX(50);
    box.SetCurrentY(400);
    box.Print("INDICATIVO");
    ASSERT_EQ(box.Backing().size(), QSize(ToPixels(4965), ToPixels(2115)));
    EXPECT_EQ(box.Backing().pixelColor(5, 5), QColor(10, 20, 30));
    const int printed = CountColour(box.Backing(), Qt::black);
    EXPECT_GT(printed, 0);

    // Seven times taller: the old drawing stays, the new part is background.
    box.SetHeight(box.Height() * 7);
    EXPECT_EQ(box.Backing().height(), ToPixels(2115 * 7));
    EXPECT_EQ(box.Backing().pixelColor(5, 5), QColor(10, 20, 30));
    EXPECT_EQ(CountColour(box.Backing(), Qt::black), printed);
    EXPECT_EQ(box.Backing().pixelColor(5, static_cast<int>(2115 * 6 / tpp)), QColor(255, 255, 192));
}

TEST(PictureBoxQt, CaptionReprintedInAnotherColourLeavesNoOldPixel) {
    // Hover reprints a caption over itself: glyph edges blended with the
    // background would leave a black fringe around the red.
    ControlLayout layout = Box(295, 255);
    layout.font = FontSpec{"MS Sans Serif", 13.5f, true};
    PictureBoxQt box(layout, 0, 0, nullptr);
    for (const Colour colour : {kBlack, kRed}) {
        box.SetForeColor(colour);
        box.SetCurrentX(30);
        box.SetCurrentY(-90);
        box.Print("=");
        box.SetCurrentX(30);
        box.SetCurrentY(-60);
        box.Print("=");
    }
    const int red = CountColour(box.Backing(), Qt::red);
    EXPECT_GT(red, 0);
    EXPECT_EQ(red + CountColour(box.Backing(), QColor(255, 255, 192)),
              box.Backing().width() * box.Backing().height())
        << "pixels of neither the caption's colour nor the background";
}

TEST(PictureBoxQt, TextIsDrawnOverTheShadeAndPrintMovesToTheNextLine) {
    PictureBoxQt box(Box(4965, 2115), 0, 0, nullptr);
    box.FillBox(0, 0, 4965, 2115, Rgb(200, 200, 100));
    box.SetCurrentX(50);
    box.SetCurrentY(100);
    box.Print("um\r\ndois");
    EXPECT_EQ(box.CurrentX(), 0);
    EXPECT_FLOAT_EQ(box.CurrentY(), 100 + 2 * box.TextHeight());
    // Only the letters cover the shade: no box of background colour behind them.
    EXPECT_EQ(CountColour(box.Backing(), QColor(255, 255, 192)), 0);
    EXPECT_GT(CountColour(box.Backing(), Qt::black), 0);

    box.Cls();
    EXPECT_EQ(box.CurrentX(), 0);
    EXPECT_EQ(box.CurrentY(), 0);
    EXPECT_EQ(CountColour(box.Backing(), QColor(255, 255, 192)),
              box.Backing().width() * box.Backing().height());
}

TEST(PictureBoxQt, FilledBoxIncludesBothCornersAndIsClippedToTheBox) {
    PictureBoxQt box(Box(300, 300), 0, 0, nullptr);
    const auto px = [](Twips t) { return ToPixels(t); };
    box.FillBox(0, 0, 45, 45, kRed);
    EXPECT_EQ(CountColour(box.Backing(), Qt::red), (px(45) + 1) * (px(45) + 1));
    // A band reaching past the bottom edge fills what is inside and fails nothing.
    box.FillBox(0, 200, 300, 40000, kBlack);
    EXPECT_EQ(box.Backing().pixelColor(px(150), box.Backing().height() - 1), QColor(Qt::black));
}

}  // namespace
}  // namespace lusaflex::platform::qt
