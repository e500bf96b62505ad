/*
 * Tests TextBoxQt. Each typed character reaches the key handler first, and a false return keeps
 * the entry from taking it. SetFocus throws PlatformError while the window-shown check given at
 * construction returns false.
 */
#include "platform/qt/text_box_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <vector>

#include "platform/failure.h"

namespace lusaflex::platform::qt {
namespace {

TEST(TextBoxQt, EveryTypedKeyPassesItsHandlerWhichMayKeepTheEntryFromTakingIt) {
    ControlLayout layout;
    layout.name = "searchEntry";
    layout.kind = ControlKind::TextBox;
    layout.width = 3795;
    layout.height = 360;
    TextBoxQt box(layout, nullptr, [] { return true; });
    std::vector<int> seen;
    box.SetKeyTyped([&](char32_t typed) {
        seen.push_back(static_cast<int>(typed));
        return typed != U'\r';  // Enter
    });

    // Each character is sent as a key event with key code 0 and the character as its text, so ô
    // arrives as 0xF4.
    for (const QChar ch : QString::fromUtf8("pôr")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(&box, &key);
    }
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(seen, (std::vector<int>{'p', 0xF4, 'r', 13, 8}));
    EXPECT_EQ(box.Text(), "pô");  // Enter typed nothing; Backspace still edits

    // SetText keeps a trailing newline exactly as given.
    box.SetText("cantamos\n");
    EXPECT_EQ(box.Text(), "cantamos\n");
}

TEST(TextBoxQt, CannotTakeTheFocusWhileItsWindowIsHidden) {
    ControlLayout layout;
    layout.name = "searchEntry";
    bool shown = false;
    TextBoxQt box(layout, nullptr, [&] { return shown; });
    EXPECT_THROW(box.SetFocus(), PlatformError);
    shown = true;
    EXPECT_NO_THROW(box.SetFocus());
}

}  // namespace
}  // namespace lusaflex::platform::qt
