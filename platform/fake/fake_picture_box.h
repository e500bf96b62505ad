#pragma once
// A picture box that records what is drawn on it, for tests.
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture_box.h"
#include "platform/print_cursor.h"

namespace lusaflex::platform::fake {

// One drawing call. Print: (x, y), colour and one run of text (a CR LF inside
// a printed text starts a new event). Fill: the box (x, y)-(x2, y2) and colour.
struct CanvasEvent {
    enum class Kind { Cls, Print, Fill };
    Kind kind = Kind::Cls;
    Twips x = 0, y = 0, x2 = 0, y2 = 0;
    Colour colour = 0;
    std::string text;
};

class FakePictureBox : public PictureBox {
  public:
    // The result pane as designed: 4965 x 2115 twips at top 240, Arial 9 pt
    // (15 pixels a line at 96 DPI = 225 twips).
    static constexpr Twips kDefaultWidth = 4965;
    static constexpr Twips kDefaultHeight = 2115;
    static constexpr Twips kDefaultTop = 240;
    static constexpr Twips kDefaultTextHeight = 225;
    static constexpr Twips kCharWidth = 90;

    FakePictureBox() = default;
    FakePictureBox(Twips width, Twips height, Twips top = kDefaultTop,
                   Twips textHeight = kDefaultTextHeight);

    void Cls() override;
    void Print(std::string_view text) override;
    Twips CurrentX() const override { return cursor_.x; }
    void SetCurrentX(Twips x) override { cursor_.x = x; }
    Twips CurrentY() const override { return cursor_.y; }
    void SetCurrentY(Twips y) override { cursor_.y = y; }
    Colour ForeColor() const override { return foreColor_; }
    void SetForeColor(Colour colour) override { foreColor_ = colour; }
    void FillBox(Twips x1, Twips y1, Twips x2, Twips y2, Colour colour) override;
    Twips TextHeight() const { return textHeight_; }
    // Every character kCharWidth wide.
    Twips TextWidth(std::string_view text) const override;
    Twips Width() const override { return width_; }
    Twips Height() const override { return height_; }
    void SetHeight(Twips height) override { height_ = height; }
    Twips Top() const override { return top_; }
    void SetTop(Twips top) override { top_ = top; }

    void SetWidth(Twips width) { width_ = width; }
    void SetTextHeight(Twips textHeight) { textHeight_ = textHeight; }

    // Everything drawn, in order, since construction or ClearEvents.
    const std::vector<CanvasEvent>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    // The prints and fills since the last Cls (what the box shows now).
    std::vector<CanvasEvent> Prints() const;
    std::vector<CanvasEvent> Fills() const;
    int ClsCount() const;
    // The texts shown now, each line ended by "\n": a printed run, with the
    // runs printed after it further right on its line.
    std::string PrintedText() const;

  private:
    std::vector<CanvasEvent> SinceLastCls(CanvasEvent::Kind kind) const;

    Twips width_ = kDefaultWidth;
    Twips height_ = kDefaultHeight;
    Twips top_ = kDefaultTop;
    Twips textHeight_ = kDefaultTextHeight;
    Colour foreColor_ = 0;
    PrintCursor cursor_;
    std::vector<CanvasEvent> events_;
};

}  // namespace lusaflex::platform::fake
