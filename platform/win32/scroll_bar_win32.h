#pragma once
// The vertical scroll bar, in its own units (twips of pane offset): one unit
// of Value is one unit of the native bar, so no scaling is needed.
#include "platform/win32/win32_api.h"

#include <cstdint>
#include <functional>

#include "platform/layout.h"
#include "platform/scroll_bar.h"
#include "platform/win32/pixel_scale.h"

namespace lusaflex::platform::win32 {

class ScrollBarWin32 final : public platform::ScrollBar {
  public:
    ScrollBarWin32(HWND parent, const platform::ControlLayout& layout, const PixelScale& scale);
    ~ScrollBarWin32() override;
    ScrollBarWin32(const ScrollBarWin32&) = delete;
    ScrollBarWin32& operator=(const ScrollBarWin32&) = delete;

    // byProgram: the value was written by SetValue, not moved by the user.
    std::function<void(bool byProgram)> onChange;
    std::function<void()> onScroll;

    HWND hwnd() const { return hwnd_; }
    // After the scale changed: placed and sized again.
    void Rescale();
    // WM_VSCROLL from this bar: arrows, track, thumb, keyboard.
    void HandleScroll(int code);

    std::int16_t Value() const override { return value_; }
    void SetValue(std::int16_t value) override;
    std::int16_t Min() const { return min_; }
    std::int16_t Max() const override { return max_; }
    void SetMax(std::int16_t max) override;
    std::int16_t LargeChange() const override { return largeChange_; }
    void SetLargeChange(std::int16_t step) override { largeChange_ = step; }
    std::int16_t SmallChange() const override { return smallChange_; }
    void SetSmallChange(std::int16_t step) override { smallChange_ = step; }

  private:
    std::int16_t Clamp(int value) const;
    void Move(int value);  // a user's move
    // Change when the value changed.
    void Write(int value, bool byProgram);
    void UpdateNative();

    TwipsRect place_;
    const PixelScale& scale_;
    HWND hwnd_ = nullptr;
    std::int16_t value_ = 1;
    std::int16_t min_ = 0;
    std::int16_t max_ = 32767;
    std::int16_t largeChange_ = 1;
    std::int16_t smallChange_ = 1;
    std::int16_t dragStart_ = 0;
    bool dragging_ = false;
};

}  // namespace lusaflex::platform::win32
