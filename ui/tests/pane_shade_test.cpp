/*
 * Tests for band shading. PaintPaneShade splits the box's height into the given number of equal
 * bands and fills each one across the full width with the working colour. It lowers that colour
 * after every band, so the caller's r, g and b end one step past the last band. ShadeBox records
 * the base colour and the band count in a ShadeState, and it paints only above 8 bits per pixel.
 */
#include "ui/pane_shade.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_picture_box.h"

namespace lusaflex::ui {
namespace {

using platform::Rgb;
using platform::fake::FakePictureBox;

TEST(PaintPaneShade, DarkensBandByBandFromTheTop) {
    FakePictureBox pane(4965, 14805);  // the result pane, seven times its designed height
    std::int32_t r = 255, g = 255, b = 255;
    PaintPaneShade(pane, r, g, b, 45);
    const auto fills = pane.Fills();
    ASSERT_EQ(fills.size(), 45u);
    EXPECT_EQ(fills[0].colour, Rgb(255, 255, 255));
    // Each band lowers red and green by 2 and blue by 4, so band 44 is 255 − 88 = 167 and 255 −
    // 176 = 79.
    EXPECT_EQ(fills[1].colour, Rgb(253, 253, 251));
    EXPECT_EQ(fills[44].colour, Rgb(167, 167, 79));
    for (std::size_t k = 0; k < fills.size(); ++k) {
        EXPECT_EQ(fills[k].x, 0);
        EXPECT_EQ(fills[k].x2, 4965);
        EXPECT_EQ(fills[k].y, 329.0f * k);  // 14805 / 45 = 329
        EXPECT_EQ(fills[k].y2, 329.0f * (k + 1));
    }
    // The working colour is left at the colour after the last band.
    EXPECT_EQ(std::tuple(r, g, b), std::tuple(165, 165, 75));
}

TEST(PaintPaneShade, ComponentsStopAtZero) {
    FakePictureBox box(100, 450);
    std::int32_t r = 240, g = 240, b = 100;
    PaintPaneShade(box, r, g, b, 45);
    const auto fills = box.Fills();
    // Blue falls by 4 a band from 100 and reaches 4 at band 24. Band 25 would be −4, so blue is
    // held at 0 while red and green keep falling.
    EXPECT_EQ(fills[24].colour, Rgb(192, 192, 4));
    EXPECT_EQ(fills[25].colour, Rgb(190, 190, 0));
    EXPECT_EQ(fills[44].colour, Rgb(152, 152, 0));
    EXPECT_EQ(b, 0);
}

TEST(PaintPaneShade, BandHeightIsTheQuotientRoundedHalfToEven) {
    struct Case {
        float height;
        std::int16_t bands;
        float band;
    };
    // The last band ends at the rounded band height times the band count: 337.5 / 25 = 13.5 rounds
    // up to 14, and 362.5 / 25 = 14.5 rounds down to 14.
    const Case cases[] = {
        {330, 25, 13},    // 13.2
        {337.5, 25, 14},  // 13.5 -> 14
        {362.5, 25, 14},  // 14.5 -> 14
        {387.5, 25, 16},  // 15.5 -> 16
        {10, 45, 0},      // bands of no height are still drawn
    };
    for (const Case& c : cases) {
        FakePictureBox box(100, c.height);
        std::int32_t r = 255, g = 255, b = 255;
        PaintPaneShade(box, r, g, b, c.bands);
        const auto fills = box.Fills();
        ASSERT_EQ(fills.size(), static_cast<std::size_t>(c.bands));
        EXPECT_EQ(fills[0].y, 0);
        EXPECT_EQ(fills.back().y2, c.band * c.bands) << c.height;
    }
}

TEST(PaintPaneShade, TallTargetsPastSixteenBitsAreBandedTheSameWay) {
    // 85500 / 45 = 1900 twips a band, and the width 70000.4 is drawn as 70000.
    FakePictureBox box(70000.4f, 45 * 1000 + 45 * 900);  // far beyond 32767 twips
    std::int32_t r = 255, g = 255, b = 255;
    PaintPaneShade(box, r, g, b, 45);
    const auto fills = box.Fills();
    ASSERT_EQ(fills.size(), 45u);
    EXPECT_EQ(fills[44].y, 44 * 1900);
    EXPECT_EQ(fills[44].y2, 45 * 1900);
    EXPECT_EQ(fills[44].x2, 70000);
}

TEST(PaintPaneShade, NoBandsPaintNothing) {
    FakePictureBox box;
    std::int32_t r = 255, g = 255, b = 255;
    PaintPaneShade(box, r, g, b, 0);
    PaintPaneShade(box, r, g, b, -3);
    EXPECT_TRUE(box.Fills().empty());
    EXPECT_EQ(r, 255);
}

TEST(ShadeBox, PaintsOnlyAboveEightBitsPerPixelAndSetsTheState) {
    for (const std::int32_t depth : {1, 8, 16, 24, 32}) {
        FakePictureBox box;
        ShadeState shade;
        shade.colourDepth = depth;
        ShadeBox(box, shade, 240, 240, 255, 25);
        EXPECT_EQ(box.Fills().size(), depth > 8 ? 25u : 0u) << depth;
        EXPECT_EQ(std::tuple(shade.baseRed, shade.baseGreen, shade.baseBlue),
                  std::tuple(240, 240, 255));
        EXPECT_EQ(shade.shadeBands, 25);
        if (depth > 8) {
            // From 240, 240, 255, the 25th band is 240 − 48 = 192 and 255 − 96 = 159. The state
            // keeps the next step, 190, 190, 155.
            EXPECT_EQ(box.Fills().back().colour, Rgb(192, 192, 159));
            EXPECT_EQ(std::tuple(shade.shadeRed, shade.shadeGreen, shade.shadeBlue),
                      std::tuple(190, 190, 155));
        } else {
            // At 8 bits or less nothing is painted or stepped, so the shade colour stays the base
            // colour.
            EXPECT_EQ(std::tuple(shade.shadeRed, shade.shadeGreen, shade.shadeBlue),
                      std::tuple(240, 240, 255));
        }
    }
}

}  // namespace
}  // namespace lusaflex::ui
