#include "platform/qt/text_box_qt.h"

#include <QKeyEvent>

#include "platform/failure.h"
#include "platform/qt/qt_units.h"

namespace lusaflex::platform::qt {
namespace {

// The character code a key gives to KeyPress: Enter, Backspace, Escape, Tab and
// every Latin-1 character; 0 for keys that type nothing the handler would see.
std::int16_t KeyAscii(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Escape:
            return 27;
        default:
            break;
    }
    const QString text = event.text();
    if (text.size() != 1) return 0;
    const char16_t ch = text.at(0).unicode();
    if (ch < 0x20 || ch > 0xFF || ch == 0x7F) return 0;
    return static_cast<std::int16_t>(ch);
}

}  // namespace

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
    std::int16_t keyAscii = KeyAscii(*event);
    if (keyAscii == 0 || !keyPress_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const std::int16_t typed = keyAscii;
    keyPress_(keyAscii);
    if (keyAscii == 0) {
        event->accept();
    } else if (keyAscii == typed) {
        QLineEdit::keyPressEvent(event);
    } else {
        // The handler asked for another character in place of the typed one.
        insert(QString(QChar(static_cast<char16_t>(static_cast<std::uint16_t>(keyAscii) & 0xFF))));
    }
}

}  // namespace lusaflex::platform::qt
