#include "ui/pane_shade.h"

#include <cmath>
#include <limits>

namespace lusaflex::ui {
namespace {

// Whole twips, halves to even. Band coordinates are kept in 32 bits: a pane
// seven times its designed height passes 32767 twips, where 16-bit band
// arithmetic would overflow; so every target is banded the same way, top to
// bottom, whatever its size.
std::int32_t WholeTwips(double v) {
    if (!std::isfinite(v)) return 0;
    const double r = platform::RoundHalfEven(v);
    constexpr double lo = std::numeric_limits<std::int32_t>::min() / 2;
    constexpr double hi = std::numeric_limits<std::int32_t>::max() / 2;
    return static_cast<std::int32_t>(r < lo ? lo : (r > hi ? hi : r));
}

std::int32_t Darken(std::int32_t component, std::int32_t step) {
    const std::int32_t next = component - step;
    return next <= 0 ? 0 : next;
}

std::uint32_t ColourComponent(std::int32_t c) {
    return static_cast<std::uint32_t>(c < 0 ? 0 : (c > 255 ? 255 : c));
}

}  // namespace

void PaintPaneShade(platform::PictureBox& target, std::int32_t& red, std::int32_t& green,
                    std::int32_t& blue, std::int16_t shadeBands) {
    if (shadeBands < 1) return;
    const std::int32_t bandHeight = WholeTwips(static_cast<double>(target.Height()) / shadeBands);
    const std::int32_t width = WholeTwips(target.Width());
    std::int64_t top = 0;
    std::int64_t bottom = top + bandHeight;
    for (std::int32_t band = 1; band <= shadeBands; ++band) {
        target.FillBox(
            0, static_cast<platform::Twips>(top), static_cast<platform::Twips>(width),
            static_cast<platform::Twips>(bottom),
            platform::Rgb(ColourComponent(red), ColourComponent(green), ColourComponent(blue)));
        red = Darken(red, 2);
        green = Darken(green, 2);
        blue = Darken(blue, 4);
        top = bottom;
        bottom = top + bandHeight;
    }
}

void ShadeBox(platform::PictureBox& target, ShadeState& shade, std::int32_t red, std::int32_t green,
              std::int32_t blue, std::int16_t bands) {
    shade.baseRed = red;
    shade.baseGreen = green;
    shade.baseBlue = blue;
    shade.shadeRed = red;
    shade.shadeGreen = green;
    shade.shadeBlue = blue;
    shade.shadeBands = bands;
    if (shade.colourDepth > 8) {
        PaintPaneShade(target, shade.shadeRed, shade.shadeGreen, shade.shadeBlue, shade.shadeBands);
    }
}

}  // namespace lusaflex::ui
