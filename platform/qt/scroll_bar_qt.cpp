#include "platform/qt/scroll_bar_qt.h"

#include <string>

#include "platform/failure.h"
#include "platform/qt/qt_units.h"

namespace lusaflex::platform::qt {
namespace {
// A new scroll bar's range and value, before the program sets its own.
constexpr int kDefaultMax = 32767;
constexpr int kStartValue = 1;
}  // namespace

ScrollBarQt::ScrollBarQt(const ControlLayout& layout, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent) {
    setObjectName(QString::fromStdString(layout.name));
    setGeometry(ToPixels(layout.left), ToPixels(layout.top), ToPixels(layout.width),
                ToPixels(layout.height));
    setRange(0, kDefaultMax);
    setValue(kStartValue);
    setSingleStep(1);
    setPageStep(1);
    // The bar hands the focus on after every move (the handlers do); it never keeps it.
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QScrollBar::valueChanged, this, [this] { ValueChanged(); });
    connect(this, &QScrollBar::sliderPressed, this, [this] { valueAtPress_ = value(); });
    connect(this, &QScrollBar::sliderReleased, this, [this] { DragEnded(); });
}

void ScrollBarQt::SetValue(std::int16_t value) {
    if (value < minimum() || value > maximum()) {
        throw PlatformError("scrollBar: value " + std::to_string(value) + " outside " +
                            std::to_string(minimum()) + ".." + std::to_string(maximum()));
    }
    writing_ = true;
    setValue(value);  // valueChanged, and so Change, only when it differs
    writing_ = false;
}

void ScrollBarQt::SetMax(std::int16_t max) { setMaximum(max); }

void ScrollBarQt::SetLargeChange(std::int16_t step) { setPageStep(step); }

void ScrollBarQt::SetSmallChange(std::int16_t step) { setSingleStep(step); }

void ScrollBarQt::ValueChanged() {
    if (isSliderDown()) {
        if (events_.scroll) events_.scroll();
    } else if (events_.change) {
        events_.change(writing_);
    }
}

void ScrollBarQt::DragEnded() {
    if (value() != valueAtPress_ && events_.change) events_.change(false);
}

}  // namespace lusaflex::platform::qt
