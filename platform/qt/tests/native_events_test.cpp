// Qt's events as the widgets receive them, recorded as Qt builds them, read
// as the UI's typed events.
#include "platform/qt/native_events.h"

#include <gtest/gtest.h>

#include <QAction>
#include <csignal>

#include "platform/qt/qt_units.h"

namespace lusaflex::platform::qt {
namespace {

// Builds a mouse event with the same local and global point. A release reports no buttons still
// held; any other type reports its own button as held.
QMouseEvent Mouse(QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                  QPointF at = {4, 20}) {
    return QMouseEvent(type, at, at, button,
                       type == QEvent::MouseButtonRelease ? Qt::NoButton : button, modifiers);
}

// Back and Forward map to nullopt, since only left, right and middle have typed buttons, and no
// combination of held modifiers changes the answer.
TEST(NativeEvents, APressPressesItsOwnButtonWhateverKeysAreHeld) {
    const std::pair<Qt::MouseButton, std::optional<ui::MouseButton>> buttons[] = {
        {Qt::LeftButton, ui::MouseButton::Left},     {Qt::RightButton, ui::MouseButton::Right},
        {Qt::MiddleButton, ui::MouseButton::Middle}, {Qt::BackButton, std::nullopt},
        {Qt::ForwardButton, std::nullopt},
    };
    const Qt::KeyboardModifiers held[] = {
        Qt::NoModifier,
        Qt::ShiftModifier,
        Qt::ControlModifier,
        Qt::AltModifier,
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier,
    };
    for (const auto& [native, typed] : buttons) {
        for (const Qt::KeyboardModifiers modifiers : held) {
            SCOPED_TRACE(testing::Message() << native << " with " << modifiers.toInt());
            EXPECT_EQ(ButtonPressedBy(Mouse(QEvent::MouseButtonPress, native, modifiers)), typed);
        }
    }
}

// HeightOf gives the event's y converted to twips by ToTwips; x plays no part, and y 0 gives 0.
TEST(NativeEvents, APressIsAtItsHeightInTheBox) {
    const auto press = Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier, {7, 20});
    EXPECT_FLOAT_EQ(HeightOf(press), ToTwips(20));
    EXPECT_FLOAT_EQ(HeightOf(Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoModifier, {7, 0})), 0);
}

// The box covers 100×30 pixels from the origin, so y 29 is its last row inside, y 30 lies just
// below it and y -1 lies above it.
TEST(NativeEvents, OnlyTheLeftButtonReleasedOverTheBoxClicksIt) {
    const QRect box(0, 0, 100, 30);
    struct Row {
        const char* what;
        Qt::MouseButton button;
        QPointF at;
        bool clicks;
    };
    const Row rows[] = {
        {"left inside", Qt::LeftButton, {50, 15}, true},
        {"left with keys held", Qt::LeftButton, {0, 29}, true},
        {"left dragged off", Qt::LeftButton, {50, 30}, false},
        {"left above", Qt::LeftButton, {50, -1}, false},
        {"right inside", Qt::RightButton, {50, 15}, false},
        {"middle inside", Qt::MiddleButton, {50, 15}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Every release here holds Shift, so each row also shows that modifiers do not affect
        // whether a click counts.
        EXPECT_EQ(
            ClickedBy(Mouse(QEvent::MouseButtonRelease, row.button, Qt::ShiftModifier, row.at),
                      box),
            row.clicks);
    }
}

// Enter, keypad Enter and a Return with no text all give ui::kEnterKey. Other single characters up
// to U+00FF pass, including Backspace and Escape but not Delete or Tab. Empty text, two characters
// or a code point beyond Latin-1 give nullopt.
TEST(NativeEvents, AKeyTypesWhatTheEntryMayRefuseAndNoMore) {
    struct Row {
        const char* what;
        int key;
        QString text;
        std::optional<char32_t> typed;
    };
    const Row rows[] = {
        {"Return", Qt::Key_Return, "\r", ui::kEnterKey},
        {"Enter of the keypad", Qt::Key_Enter, "\r", ui::kEnterKey},
        {"Enter without text", Qt::Key_Return, "", ui::kEnterKey},
        {"Backspace", Qt::Key_Backspace, "\b", U'\b'},
        {"Escape", Qt::Key_Escape, "\x1b", U'\x1b'},
        {"a letter", Qt::Key_A, "a", U'a'},
        {"a space", Qt::Key_Space, " ", U' '},
        {"an accented letter", Qt::Key_Ccedilla, QString(QChar(0xE7)), U'ç'},
        {"the last Latin-1 letter", 0, QString(QChar(0xFF)), U'ÿ'},
        {"beyond Latin-1", 0, QString(QChar(0x20AC)), std::nullopt},
        {"Delete", Qt::Key_Delete, QString(QChar(0x7F)), std::nullopt},
        {"Tab", Qt::Key_Tab, "\t", std::nullopt},
        {"an arrow", Qt::Key_Left, "", std::nullopt},
        {"a shift alone", Qt::Key_Shift, "", std::nullopt},
        {"two characters at once", 0, "ab", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Rows with key code 0 rest on the text alone; Enter is the one case recognised from the
        // key code without any text.
        const QKeyEvent press(QEvent::KeyPress, row.key, Qt::NoModifier, row.text);
        EXPECT_EQ(KeyTypedBy(press), row.typed);
    }
}

// Each of the seven commands marked on an action by MarkCommand must be read back unchanged by
// CommandChosen.
TEST(NativeEvents, AChosenActionChoosesTheCommandItWasMarkedWith) {
    using ui::MenuCommand;
    for (const MenuCommand command :
         {MenuCommand::Instructions, MenuCommand::CreateShortcut, MenuCommand::Show,
          MenuCommand::HelpHtml, MenuCommand::HelpText, MenuCommand::CaptureToggle,
          MenuCommand::Quit}) {
        SCOPED_TRACE(static_cast<int>(command));
        QAction action("item");
        MarkCommand(action, command);
        EXPECT_EQ(CommandChosen(&action), command);
    }
    // An action with no data, or with 99 set directly through setData, names no command and gives
    // nullopt.
    QAction unmarked("item"), damaged("item");
    damaged.setData(99);
    EXPECT_EQ(CommandChosen(&unmarked), std::nullopt);
    EXPECT_EQ(CommandChosen(&damaged), std::nullopt);
    EXPECT_EQ(CommandChosen(nullptr), std::nullopt) << "the menu closed without a choice";
}

// These are the three signals TerminationSignals catches, and each must map to a close reason.
TEST(NativeEvents, AHangUpEndsTheSessionAndTheOtherSignalsAskTheProgramToEnd) {
    EXPECT_EQ(CloseReasonOfSignal(SIGHUP), ui::CloseReason::Session);
    EXPECT_EQ(CloseReasonOfSignal(SIGTERM), ui::CloseReason::TaskManager);
    EXPECT_EQ(CloseReasonOfSignal(SIGINT), ui::CloseReason::TaskManager);
}

}  // namespace
}  // namespace lusaflex::platform::qt
