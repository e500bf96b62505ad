#pragma once
// Qt's events of the main window and its controls as the UI's typed events:
// the one place this back end reads a native event for what happened.
#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRect>
#include <optional>

#include "platform/units.h"
#include "ui/main_window_events.h"

namespace lusaflex::platform::qt {

// The button a press presses, whatever keys are held; none for the others
// (back, forward, ...).
std::optional<ui::MouseButton> ButtonPressedBy(const QMouseEvent& press);

// The height of a mouse event in the box it reached, in twips.
Twips HeightOf(const QMouseEvent& event);

// Whether a release completes a click on a box of the size area: the left
// button released over it.
bool ClickedBy(const QMouseEvent& release, const QRect& area);

// The key a key press types for the search entry to take or not: Enter
// (kEnterKey), Backspace, Escape and every Latin-1 character; none for keys
// that type nothing or something else, which the entry takes unasked.
std::optional<char32_t> KeyTypedBy(const QKeyEvent& event);

// A menu's action, marked as command's as the menu is built; the command of
// the action chosen (none for no action, or one not marked).
void MarkCommand(QAction& action, ui::MenuCommand command);
std::optional<ui::MenuCommand> CommandChosen(const QAction* chosen);

// Why a termination signal closes the window: SIGHUP is the end of the
// session (or of its terminal); the others ask the program to end.
ui::CloseReason CloseReasonOfSignal(int number);

}  // namespace lusaflex::platform::qt
