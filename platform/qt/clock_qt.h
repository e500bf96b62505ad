#pragma once
// The time of day.
#include "platform/clock.h"

namespace lusaflex::platform::qt {

class ClockQt final : public Clock {
  public:
    float SecondsSinceMidnight() override;
    void Rest(float seconds) override;
};

}  // namespace lusaflex::platform::qt
