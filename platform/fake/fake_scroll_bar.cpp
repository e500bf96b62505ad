#include "platform/fake/fake_scroll_bar.h"

namespace lusaflex::platform::fake {

std::int16_t FakeScrollBar::Value() const {
    Check("Value");
    return value;
}

void FakeScrollBar::SetValue(std::int16_t newValue) {
    Record("Value=" + Num(newValue));
    if (newValue == value) return;
    value = newValue;
    if (onChange) onChange();
}

std::int16_t FakeScrollBar::Max() const {
    Check("Max");
    return max;
}

void FakeScrollBar::SetMax(std::int16_t value) {
    Record("Max=" + Num(value));
    max = value;
}

void FakeScrollBar::SetLargeChange(std::int16_t step) {
    Record("LargeChange=" + Num(step));
    largeChange = step;
}

void FakeScrollBar::SetSmallChange(std::int16_t step) {
    Record("SmallChange=" + Num(step));
    smallChange = step;
}

}  // namespace lusaflex::platform::fake
