#pragma once
// The result pane's vertical scroll bar, in twips of pane offset: Change when
// its value changes (arrows, track, keys, end of a thumb drag, a program's
// write), Scroll while the thumb is dragged.
#include <QScrollBar>
#include <functional>

#include "platform/layout.h"
#include "platform/scroll_bar.h"

namespace lusaflex::platform::qt {

class ScrollBarQt final : public QScrollBar, public ScrollBar {
  public:
    struct Events {
        std::function<void(bool byProgram)> change;
        std::function<void()> scroll;
    };

    ScrollBarQt(const ControlLayout& layout, QWidget* parent);
    void SetEvents(Events events) { events_ = std::move(events); }

    std::int16_t Value() const override { return static_cast<std::int16_t>(value()); }
    // Throws PlatformError outside Min..Max, leaving the value as it was.
    void SetValue(std::int16_t value) override;
    std::int16_t Min() const { return static_cast<std::int16_t>(minimum()); }
    std::int16_t Max() const override { return static_cast<std::int16_t>(maximum()); }
    void SetMax(std::int16_t max) override;
    std::int16_t LargeChange() const override { return static_cast<std::int16_t>(pageStep()); }
    void SetLargeChange(std::int16_t step) override;
    std::int16_t SmallChange() const override { return static_cast<std::int16_t>(singleStep()); }
    void SetSmallChange(std::int16_t step) override;

  private:
    void ValueChanged();
    void DragEnded();

    Events events_;
    int valueAtPress_ = 0;
    bool writing_ = false;
};

}  // namespace lusaflex::platform::qt
