#pragma once
// The size and depth of the screen the program starts on.
#include "platform/screen.h"

namespace lusaflex::platform::qt {

class ScreenQt final : public Screen {
  public:
    Twips Width() const override;
    Twips Height() const override;
    std::int32_t ColourDepth() const override;
};

}  // namespace lusaflex::platform::qt
