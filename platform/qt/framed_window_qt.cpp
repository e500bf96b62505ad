#include "platform/qt/framed_window_qt.h"

#include <QPainter>

#include "platform/qt/qt_units.h"

namespace lusaflex::platform::qt {

FramedWindowQt::FramedWindowQt(const FormLayout& layout, Qt::WindowFlags flags)
    : QWidget(nullptr, flags | Qt::FramelessWindowHint),
      frame_(ToPixels(layout.frameWidth)),
      client_(new QWidget(this)) {
    setObjectName(QString::fromStdString(layout.name));
    const QSize inner(ToPixels(layout.clientWidth), ToPixels(layout.clientHeight));
    setFixedSize(inner.width() + 2 * frame_, inner.height() + 2 * frame_);
    client_->setGeometry(frame_, frame_, inner.width(), inner.height());
    client_->setAutoFillBackground(true);
    QPalette colours = client_->palette();
    colours.setColor(QPalette::Window, ToQColor(layout.backColour));
    colours.setColor(QPalette::WindowText, ToQColor(layout.foreColour));
    client_->setPalette(colours);
    client_->setFont(ToQFont(layout.font));
}

void FramedWindowQt::paintEvent(QPaintEvent*) {
    // A raised frame: light on the top and left, dark on the bottom and right.
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    const QRect r = rect().adjusted(0, 0, -1, -1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace lusaflex::platform::qt
