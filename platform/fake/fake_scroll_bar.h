#pragma once
// Recording scrollBar: starts at value 1, minimum 0. A write of a different
// value calls onChange before returning, as the real bar raises Change.
#include <functional>

#include "platform/fake/call_log.h"
#include "platform/scroll_bar.h"

namespace lusaflex::platform::fake {

class FakeScrollBar : public ScrollBar, public Recorder {
  public:
    explicit FakeScrollBar(CallLog& log) : Recorder(log, "scrollBar") {}

    std::int16_t Value() const override;
    void SetValue(std::int16_t value) override;
    std::int16_t Min() const { return min; }
    std::int16_t Max() const override;
    void SetMax(std::int16_t value) override;
    std::int16_t LargeChange() const override { return largeChange; }
    void SetLargeChange(std::int16_t step) override;
    std::int16_t SmallChange() const override { return smallChange; }
    void SetSmallChange(std::int16_t step) override;

    std::int16_t value = 1, min = 0, max = 32767, largeChange = 1, smallChange = 1;
    std::function<void()> onChange;
};

}  // namespace lusaflex::platform::fake
