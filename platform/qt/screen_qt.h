#pragma once
// The size of the screen the program starts on.
#include "platform/screen.h"

namespace lusaflex::platform::qt {

class ScreenQt final : public Screen {
public:
    Twips Width() const override;
    Twips Height() const override;
};

}  // namespace lusaflex::platform::qt
