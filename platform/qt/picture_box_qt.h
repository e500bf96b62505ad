#pragma once
// A picture box that keeps what is drawn into it: a backing image sized from
// the box's own geometry at every drawing call (drawing starts before the
// window is first shown), painted onto the screen as it is.
#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/layout.h"
#include "platform/picture_box.h"
#include "platform/print_cursor.h"
#include "ui/main_window_events.h"

namespace lusaflex::platform::qt {

class PictureBoxQt final : public QWidget, public PictureBox {
  public:
    struct Events {
        std::function<void()> pointerMoved;
        // y: the press's height in the box.
        std::function<void(ui::MouseButton, Twips y)> pressed;
        std::function<void()> clicked;
    };

    PictureBoxQt(const ControlLayout& layout, Colour defaultBack, Colour defaultFore,
                 QWidget* parent);
    void SetEvents(Events events) { events_ = std::move(events); }

    void Cls() override;
    void Print(std::string_view text) override;
    Twips CurrentX() const override { return cursor_.x; }
    void SetCurrentX(Twips x) override { cursor_.x = x; }
    Twips CurrentY() const override { return cursor_.y; }
    void SetCurrentY(Twips y) override { cursor_.y = y; }
    Colour ForeColor() const override { return foreColour_; }
    void SetForeColor(Colour colour) override { foreColour_ = colour; }
    void FillBox(Twips x1, Twips y1, Twips x2, Twips y2, Colour colour) override;
    Twips TextHeight() const;
    Twips TextWidth(std::string_view text) const override;
    Twips Width() const override { return width_; }
    Twips Height() const override { return height_; }
    void SetHeight(Twips height) override;
    Twips Top() const override { return top_; }
    void SetTop(Twips top) override;

    // What the box shows, for tests.
    const QImage& Backing() const { return backing_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QImage& Canvas();
    void PlaceWidget();

    Twips left_, top_, width_, height_;
    QColor background_;
    Colour foreColour_;
    PrintCursor cursor_;
    QImage backing_;
    Events events_;
};

}  // namespace lusaflex::platform::qt
