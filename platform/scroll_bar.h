#pragma once
// The vertical scroll bar of the result pane; its units are twips of pane offset.
#include <cstdint>

namespace lusaflex::platform {

class ScrollBar {
  public:
    ScrollBar() = default;
    ScrollBar(const ScrollBar&) = delete;
    ScrollBar& operator=(const ScrollBar&) = delete;
    virtual ~ScrollBar() = default;

    virtual std::int16_t Value() const = 0;
    // Writing a value different from the current one raises OnScrollBarChange
    // before returning; writing the same value raises nothing.
    virtual void SetValue(std::int16_t value) = 0;
    virtual std::int16_t Max() const = 0;
    virtual void SetMax(std::int16_t max) = 0;
    virtual std::int16_t LargeChange() const = 0;
    virtual void SetLargeChange(std::int16_t step) = 0;
    virtual std::int16_t SmallChange() const = 0;
    virtual void SetSmallChange(std::int16_t step) = 0;
};

}  // namespace lusaflex::platform
