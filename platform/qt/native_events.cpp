/*
 * Turns Qt mouse, key and menu events, and termination signal numbers, into the UI's typed values;
 * each function reads one event and keeps no state.
 */
#include "platform/qt/native_events.h"

#include <csignal>

#include "platform/qt/qt_units.h"

namespace lusaflex::platform::qt {

std::optional<ui::MouseButton> ButtonPressedBy(const QMouseEvent& press) {
    // button() is the one button that caused this press, not the held set, so held keys and other
    // held buttons do not change the result.
    switch (press.button()) {
        case Qt::LeftButton:
            return ui::MouseButton::Left;
        case Qt::RightButton:
            return ui::MouseButton::Right;
        case Qt::MiddleButton:
            return ui::MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

// position() is relative to the widget that received the event, so the height is in that box's own
// coordinates.
Twips HeightOf(const QMouseEvent& event) { return ToTwips(event.position().y()); }

bool ClickedBy(const QMouseEvent& release, const QRect& area) {
    // A release of another button, or one dragged outside the area, completes no click.
    return release.button() == Qt::LeftButton && area.contains(release.position().toPoint());
}

std::optional<char32_t> KeyTypedBy(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return ui::kEnterKey;
        case Qt::Key_Backspace:
            return U'\b';
        case Qt::Key_Escape:
            return U'\x1b';
        default:
            break;
    }
    const QString text = event.text();
    // No text, or text of several UTF-16 units (a surrogate pair, composed input), types nothing.
    if (text.size() != 1) return std::nullopt;
    const char16_t ch = text.at(0).unicode();
    // Keeps U+0020..U+00FF except DEL; control characters not caught by the switch are dropped.
    if (ch < 0x20 || ch > 0xFF || ch == 0x7F) return std::nullopt;
    return ch;
}

void MarkCommand(QAction& action, ui::MenuCommand command) {
    action.setData(static_cast<int>(command));
}

std::optional<ui::MenuCommand> CommandChosen(const QAction* chosen) {
    if (chosen == nullptr || !chosen->data().isValid()) return std::nullopt;
    const int command = chosen->data().toInt();
    // Only values from zero up to Quit's are turned back into a command, so other data on an
    // action gives none.
    if (command < 0 || command > static_cast<int>(ui::MenuCommand::Quit)) return std::nullopt;
    return static_cast<ui::MenuCommand>(command);
}

ui::CloseReason CloseReasonOfSignal(int number) {
    // Every signal other than SIGHUP, SIGTERM or SIGINT for example, counts as a request to end
    // the program.
    return number == SIGHUP ? ui::CloseReason::Session : ui::CloseReason::TaskManager;
}

}  // namespace lusaflex::platform::qt
