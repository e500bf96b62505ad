/*
 * Implements a drawing box over a backing QImage. Cls, Print and FillBox draw into the image
 * through Canvas, and paintEvent copies the image to the screen. Canvas brings the image to the
 * box's current twips size before each drawing call, keeping old content at the top left and
 * filling new area with the background. Mouse presses, releases and moves are read through
 * native_events and passed to the callbacks set by SetEvents; an unset callback is skipped.
 */
#include "platform/qt/picture_box_qt.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/native_events.h"
#include "platform/qt/qt_units.h"

namespace lusaflex::platform::qt {

PictureBoxQt::PictureBoxQt(const ControlLayout& layout, Colour defaultBack, Colour defaultFore,
                           QWidget* parent)
    : QWidget(parent),
      left_(layout.left),
      top_(layout.top),
      width_(layout.width),
      height_(layout.height),
      background_(ToQColor(layout.backColour.value_or(defaultBack))),
      foreColour_(layout.foreColour.value_or(defaultFore)) {
    setObjectName(QString::fromStdString(layout.name));
    if (layout.font) setFont(ToQFont(*layout.font));
    if (!layout.toolTip.empty()) setToolTip(QString::fromStdString(layout.toolTip));
    // Tracking delivers moves with no button held too, so pointerMoved fires on every hover.
    setMouseTracking(true);
    // paintEvent fills its whole rect itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    PlaceWidget();
}

QImage& PictureBoxQt::Canvas() {
    // A zero or negative size is raised to one pixel, so the image is never null after Canvas.
    const QSize size(std::max(1, ToPixels(width_)), std::max(1, ToPixels(height_)));
    if (backing_.size() != size) {
        QImage grown(size, QImage::Format_RGB32);
        grown.fill(background_);
        // Old content is copied at the top left: growing from 100x50 to 100x80 keeps rows 0..49
        // and fills 50..79 with the background; a shrink crops it.
        if (!backing_.isNull()) {
            QPainter painter(&grown);
            painter.drawImage(0, 0, backing_);
        }
        backing_ = std::move(grown);
    }
    return backing_;
}

void PictureBoxQt::PlaceWidget() {
    setGeometry(ToPixels(left_), ToPixels(top_), ToPixels(width_), ToPixels(height_));
}

void PictureBoxQt::Cls() {
    Canvas().fill(background_);
    // Cls also sends the print position back to its start.
    cursor_ = {};
    update();
}

void PictureBoxQt::Print(std::string_view text) {
    QPainter painter(&Canvas());
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font());
    painter.setPen(ToQColor(foreColour_));
    const int ascent = QFontMetrics(font()).ascent();
    // y is each line's top, so the ascent moves each run to its baseline; empty runs, such as a
    // bare line break, draw nothing.
    cursor_.Print(text, TextHeight(), [&](Twips x, Twips y, std::string_view run) {
        if (run.empty()) return;
        painter.drawText(QPoint(ToPixels(x), ToPixels(y) + ascent),
                         QString::fromUtf8(run.data(), static_cast<qsizetype>(run.size())));
    });
    update();
}

void PictureBoxQt::FillBox(Twips x1, Twips y1, Twips x2, Twips y2, Colour colour) {
    // Both corners belong to the box, as with the outline of a filled rectangle.
    const QRect area =
        QRect(QPoint(ToPixels(x1), ToPixels(y1)), QPoint(ToPixels(x2), ToPixels(y2))).normalized();
    // Called only to bring backing_ to size before painting on it directly.
    Canvas();
    QPainter painter(&backing_);
    painter.fillRect(area, ToQColor(colour));
    update();
}

Twips PictureBoxQt::TextHeight() const { return ToTwips(QFontMetrics(font()).height()); }

Twips PictureBoxQt::TextWidth(std::string_view text) const {
    return ToTwips(QFontMetrics(font()).horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))));
}

void PictureBoxQt::SetHeight(Twips height) {
    height_ = height;
    PlaceWidget();
    // Resizes the image now, so content below a smaller height is dropped at once rather than at
    // the next drawing.
    Canvas();
}

void PictureBoxQt::SetTop(Twips top) {
    top_ = top;
    // Moving keeps the image; only the widget's place changes.
    PlaceWidget();
}

void PictureBoxQt::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Area the image does not cover, as when the widget has grown since the last drawing call,
    // shows the background.
    painter.fillRect(rect(), background_);
    painter.drawImage(0, 0, backing_);
}

void PictureBoxQt::mousePressEvent(QMouseEvent* event) {
    const auto button = ButtonPressedBy(*event);
    // Presses of back, forward and other buttons are ignored.
    if (button && events_.pressed) events_.pressed(*button, HeightOf(*event));
}

void PictureBoxQt::mouseReleaseEvent(QMouseEvent* event) {
    // Whether it is a click depends on the release alone: the left button, inside rect().
    if (ClickedBy(*event, rect()) && events_.clicked) events_.clicked();
}

void PictureBoxQt::mouseMoveEvent(QMouseEvent*) {
    if (events_.pointerMoved) events_.pointerMoved();
}

}  // namespace lusaflex::platform::qt
