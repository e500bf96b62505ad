#pragma once
// Units shared by the core and the back ends: twips, colours, rounding.
#include <cmath>
#include <cstdint>

namespace lusaflex::platform {

using Twips = float;           // 1/1440 inch; 15 twips are one pixel at 96 DPI
using Colour = std::uint32_t;  // 0x00BBGGRR, red in the low byte

constexpr Colour Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr std::uint32_t RedOf(Colour c) { return c & 0xFF; }
constexpr std::uint32_t GreenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr std::uint32_t BlueOf(Colour c) { return (c >> 16) & 0xFF; }

// Conversions to whole numbers round to the nearest, halves to even
// (the default floating-point rounding mode).
inline double RoundHalfEven(double v) { return std::nearbyint(v); }

}  // namespace lusaflex::platform
