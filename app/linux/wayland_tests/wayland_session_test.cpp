// The capture on a real Wayland session: sway headless with XWayland, a
// native Wayland terminal holding the text, our program on XWayland, input
// through the compositor's virtual pointer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "platform/wayland/primary_selection_wayland.h"
#include "sway_session.h"
#include "virtual_desktop.h"

namespace lusaflex::desktop_test {
namespace {

using platform::wayland::OutcomeName;
using platform::wayland::ReadPrimarySelection;
using platform::wayland::SelectionBounds;
using platform::wayland::SelectionOutcome;
using platform::wayland::SelectionRead;

// The terminal sits at the top left, its first line holding the text.
const std::vector<std::string> kTerminalAtTopLeft{
    "for_window [app_id=\"lusaflex-text\"] floating enable, resize set 640 120, move position 0 0"};
// A point on the first word of the terminal's first line.
constexpr int kWordX = 24, kWordY = 8;

// A native Wayland terminal (foot) showing text, with nothing selected yet.
void ShowInTerminal(SwaySession& session, const std::string& text) {
    const auto file = session.folder() / "texto.txt";
    std::ofstream(file) << text << '\n';
    session.Start({"foot", "--app-id=lusaflex-text", "-o", "pad=0x0", "sh", "-c",
                   "cat \"$1\"; exec sleep 600", "sh", file.string()});
    ASSERT_TRUE(WaitUntil([&] {
        return session.Run({"swaymsg", "-t", "get_tree"}).find("\"lusaflex-text\"") !=
               std::string::npos;
    })) << "foot did not show up";
    std::this_thread::sleep_for(500ms);  // its first frame
}

TEST(WaylandSelection, ADoubleClickedWordOfANativeApplicationIsReadWithoutTheFocus) {
    SwaySession session(kTerminalAtTopLeft);
    ShowInTerminal(session, "cantaremos juntos amanhã");
    const std::string socket = session.WaylandSocket();

    SelectionRead read = ReadPrimarySelection(socket);
    EXPECT_EQ(read.outcome, SelectionOutcome::NoSelection) << OutcomeName(read.outcome);

    // A double click: the terminal selects the word itself.
    session.Click(kWordX, kWordY, 2);
    ASSERT_TRUE(WaitUntil([&] {
        read = ReadPrimarySelection(socket);
        return read.outcome == SelectionOutcome::Text;
    })) << OutcomeName(read.outcome);
    EXPECT_EQ(read.text, "cantaremos");
    EXPECT_FALSE(read.cut);
    session.Screenshot("wayland-selection");

    // A bounded read takes the start only, and says so.
    read = ReadPrimarySelection(socket, SelectionBounds{.maxBytes = 4});
    EXPECT_EQ(read.outcome, SelectionOutcome::Text) << OutcomeName(read.outcome);
    EXPECT_EQ(read.text, "cant");
    EXPECT_TRUE(read.cut);
}

}  // namespace
}  // namespace lusaflex::desktop_test
