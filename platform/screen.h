#pragma once
// The screen the program runs on.
#include <cstdint>

#include "platform/units.h"

namespace lusaflex::platform {

class Screen {
  public:
    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    virtual Twips Width() const = 0;
    virtual Twips Height() const = 0;
    // Bits per pixel.
    virtual std::int32_t ColourDepth() const = 0;
};

}  // namespace lusaflex::platform
