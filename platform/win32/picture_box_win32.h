#pragma once
// A picture box: a child window over a backing bitmap that keeps what the
// program drew. Reports pointer moves, presses (the button, the height in
// twips from its top) and clicks (press and release of the left button
// inside the box).
#include <functional>

#include "platform/layout.h"
#include "platform/picture_box.h"
#include "platform/win32/canvas.h"
#include "platform/win32/window_class.h"
#include "ui/main_window_events.h"

namespace lusaflex::platform::win32 {

class PictureBoxWin32 final : public platform::PictureBox, private MessageTarget {
  public:
    PictureBoxWin32(HWND parent, const platform::ControlLayout& layout, const PixelScale& scale,
                    HFONT font);
    ~PictureBoxWin32() override;

    std::function<void()> onMouseMove;
    std::function<void(ui::MouseButton, platform::Twips y)> onMouseDown;
    std::function<void()> onClick;

    HWND hwnd() const { return hwnd_; }
    const Canvas& canvas() const { return canvas_; }
    // After the scale changed: placed, sized and drawn again at the new scale
    // in font (borrowed), at the same place in twips.
    void Rescale(HFONT font);

    void Cls() override;
    void Print(std::string_view text) override;
    platform::Twips CurrentX() const override { return cursor_.x; }
    void SetCurrentX(platform::Twips x) override { cursor_.x = x; }
    platform::Twips CurrentY() const override { return cursor_.y; }
    void SetCurrentY(platform::Twips y) override { cursor_.y = y; }
    platform::Colour ForeColor() const override { return canvas_.ForeColor(); }
    void SetForeColor(platform::Colour colour) override { canvas_.SetForeColor(colour); }
    void FillBox(platform::Twips x1, platform::Twips y1, platform::Twips x2, platform::Twips y2,
                 platform::Colour colour) override;
    platform::Twips TextHeight() const { return canvas_.LineHeight(); }
    platform::Twips TextWidth(std::string_view text) const override {
        return canvas_.TextWidth(text);
    }
    platform::Twips Width() const override { return width_; }
    platform::Twips Height() const override { return height_; }
    void SetHeight(platform::Twips height) override;
    platform::Twips Top() const override { return top_; }
    void SetTop(platform::Twips top) override;

  private:
    LRESULT OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    const PixelScale& scale_;
    Canvas canvas_;
    platform::PrintCursor cursor_;
    platform::Twips left_, top_, width_, height_;
    HWND hwnd_ = nullptr;
};

}  // namespace lusaflex::platform::win32
