#pragma once
// Shaded backgrounds: stacks of full-width bands, darker band by band.
#include <cstdint>

#include "platform/picture_box.h"

namespace lusaflex::ui {

// Module-wide shade state, owned by the program object for the whole run.
struct ShadeState {
    std::int32_t colourDepth = 0;  // bits per pixel; shades are painted only above 8
    std::int32_t baseRed = 0, baseGreen = 0, baseBlue = 0;
    std::int32_t shadeRed = 0, shadeGreen = 0, shadeBlue = 0;
    std::int16_t shadeBands = 0;
};

// Paints shadeBands bands over target from the working colour (red, green,
// blue), darkening it band by band and leaving it at the colour after the last.
void PaintPaneShade(platform::PictureBox& target, std::int32_t& red, std::int32_t& green,
                    std::int32_t& blue, std::int16_t shadeBands);

// The calling sequence every caller uses: base colour set and copied into the
// working colour, the band count; painted only when colourDepth > 8.
void ShadeBox(platform::PictureBox& target, ShadeState& shade, std::int32_t red, std::int32_t green,
              std::int32_t blue, std::int16_t bands);

}  // namespace lusaflex::ui
