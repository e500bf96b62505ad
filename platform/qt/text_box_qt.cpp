#include "platform/qt/text_box_qt.h"

#include <QKeyEvent>

#include "platform/failure.h"
#include "platform/qt/native_events.h"
#include "platform/qt/qt_units.h"

namespace lusaflex::platform::qt {

TextBoxQt::TextBoxQt(const ControlLayout& layout, QWidget* parent,
                     std::function<bool()> windowShown)
    : QLineEdit(parent), windowShown_(std::move(windowShown)) {
    setObjectName(QString::fromStdString(layout.name));
    setGeometry(ToPixels(layout.left), ToPixels(layout.top), ToPixels(layout.width),
                ToPixels(layout.height));
    if (layout.font) setFont(ToQFont(*layout.font));
    QPalette colours = palette();
    if (layout.backColour) colours.setColor(QPalette::Base, ToQColor(*layout.backColour));
    if (layout.foreColour) colours.setColor(QPalette::Text, ToQColor(*layout.foreColour));
    setPalette(colours);
    if (!layout.toolTip.empty()) setToolTip(QString::fromStdString(layout.toolTip));
}

std::string TextBoxQt::Text() const { return text().toStdString(); }

void TextBoxQt::SetText(std::string_view text) {
    setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TextBoxQt::SetFocus() {
    if (!windowShown_()) throw PlatformError("searchEntry: a hidden window cannot take the focus");
    setFocus(Qt::OtherFocusReason);
}

void TextBoxQt::keyPressEvent(QKeyEvent* event) {
    const auto typed = KeyTypedBy(*event);
    if (typed && keyTyped_ && !keyTyped_(*typed)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace lusaflex::platform::qt
