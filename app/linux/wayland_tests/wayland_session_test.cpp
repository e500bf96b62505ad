// The capture on a real Wayland session: sway headless with XWayland, a
// native Wayland terminal holding the text, our program on XWayland, input
// through the compositor's virtual pointer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "mutter_session.h"
#include "platform/wayland/primary_selection_wayland.h"
#include "program_under_test.h"
#include "sway_session.h"
#include "virtual_desktop.h"

namespace lusaflex::desktop_test {
namespace {

using platform::wayland::OutcomeName;
using platform::wayland::ReadPrimarySelection;
using platform::wayland::SelectionBounds;
using platform::wayland::SelectionOutcome;
using platform::wayland::SelectionRead;

constexpr Rgb kRed{255, 0, 0};
const std::string kPromptTitle = "Ativa tecla de atalho para captura de palavras";
const std::string kNoticeTitle = "Atalho para a captura de palavras";

// The terminal sits at the top left, its first line holding the text.
const std::vector<std::string> kTerminalAtTopLeft{
    "for_window [app_id=\"lusaflex-text\"] floating enable, resize set 640 120, move position 0 0"};
// A point on the first word of the terminal's first line.
constexpr int kWordX = 24, kWordY = 8;
// A point on the line's second word ("cantaremos " is 11 cells of 7 pixels).
constexpr int kSecondWordX = 100;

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

    // Another application takes the selection: a picture is no text, and a
    // selection of megabytes is read up to the bound, in time.
    const auto picture = session.folder() / "picture.png";
    std::ofstream(picture) << "\x89PNG\r\n\x1a\n";
    session.Run(
        {"sh", "-c", "wl-copy --primary --type image/png < \"$1\"", "sh", picture.string()});
    ASSERT_TRUE(WaitUntil([&] {
        read = ReadPrimarySelection(socket);
        return read.outcome != SelectionOutcome::Text;
    }));
    EXPECT_EQ(read.outcome, SelectionOutcome::NotText) << OutcomeName(read.outcome);
    session.Run({"sh", "-c", "head -c 8000000 /dev/zero | tr '\\0' 'a' | wl-copy --primary"});
    ASSERT_TRUE(WaitUntil([&] {
        read = ReadPrimarySelection(socket);
        return read.outcome == SelectionOutcome::Text;
    })) << OutcomeName(read.outcome);
    EXPECT_TRUE(read.cut);
    EXPECT_EQ(read.text.size(), SelectionBounds{}.maxBytes);
}

// The program installed into the session's folder and started on XWayland,
// seen through XWayland: where windows are not drawn into the root window,
// each window's own content is read.
class ProgramOnSession {
  public:
    explicit ProgramOnSession(WaylandSession& session)
        : session_(session), folder_(session.folder() / "program") {
        InstallProgram(folder_);
    }

    ChildProcess& Start(const std::vector<std::string>& arguments = {},
                        const Environment& env = {}) {
        std::vector<std::string> argv{(folder_ / "lusaflex").string()};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return session_.Start(argv, env);
    }
    // A second start, run to its end; its exit status.
    int Tell(const std::vector<std::string>& arguments, const Environment& env = {}) {
        std::vector<std::string> argv{(folder_ / "lusaflex").string()};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        int status = -1;
        session_.Run(argv, &status, env);
        return status;
    }
    std::optional<WindowInfo> MainWindow() {
        for (const WindowInfo& w : session_.probe().Viewable("lusaflex")) {
            if (w.width == kWindowWidth && w.height == kWindowHeight && !w.overrideRedirect) {
                return w;
            }
        }
        return std::nullopt;
    }
    Image Pane() {
        const auto window = MainWindow();
        if (!window) throw std::runtime_error("the main window is not on the screen");
        return session_.probe().GrabWindow(window->id, kFrame + kPaneLeft, kFrame + kPaneTop,
                                           kPaneWidth, kPaneHeight);
    }
    void Xdotool(const std::vector<std::string>& args) {
        std::vector<std::string> argv{"xdotool"};
        argv.insert(argv.end(), args.begin(), args.end());
        int status = 0;
        session_.Run(argv, &status);
        if (status != 0) throw std::runtime_error("xdotool failed");
    }
    // The pane a word typed into the search entry shows.
    Image PaneOfTyped(const std::string& word) {
        const auto window = MainWindow();
        if (!window) throw std::runtime_error("the main window is not on the screen");
        Xdotool({"mousemove", std::to_string(window->x + kFrame + 100),
                 std::to_string(window->y + kFrame + 162), "click", "1"});
        Xdotool({"key", "ctrl+a"});
        Xdotool({"type", "--delay", "30", word});
        Xdotool({"key", "Return"});
        std::this_thread::sleep_for(500ms);
        return Pane();
    }
    bool Shown(const std::string& title) {
        for (const WindowInfo& w : session_.probe().Windows()) {
            if (w.viewable && w.title == title) return true;
        }
        return false;
    }
    bool PromptShown() { return Shown(kPromptTitle); }
    // "Teclas de Atalho" through the tray menu, which a second start opens
    // where there is no notification area (sway has none), answered "Sim".
    // Without a shortcut to register, a notice then says how to bind one.
    void TurnCaptureOn(bool expectNotice = false) {
        if (Tell({"--menu"}) != 0) throw std::runtime_error("the second start failed");
        if (!WaitUntil([&] { return !session_.probe().Popups().empty(); })) {
            throw std::runtime_error("no menu");
        }
        Xdotool({"key", "--delay", "40", "Down", "Down", "Down", "Down", "Return"});
        if (!WaitUntil([&] { return PromptShown(); })) throw std::runtime_error("no prompt");
        Xdotool({"key", "Return"});
        if (!WaitUntil([&] { return !PromptShown(); })) throw std::runtime_error("prompt stayed");
        if (!expectNotice) return;
        if (!WaitUntil([&] { return Shown(kNoticeTitle); })) throw std::runtime_error("no notice");
        Xdotool({"key", "Return"});
        if (!WaitUntil([&] { return !Shown(kNoticeTitle); })) {
            throw std::runtime_error("notice stayed");
        }
    }

    // The same prompt, answered "Não".
    void TurnCaptureOff() {
        if (Tell({"--menu"}) != 0) throw std::runtime_error("the second start failed");
        if (!WaitUntil([&] { return !session_.probe().Popups().empty(); })) {
            throw std::runtime_error("no menu");
        }
        Xdotool({"key", "--delay", "40", "Down", "Down", "Down", "Down", "Return"});
        if (!WaitUntil([&] { return PromptShown(); })) throw std::runtime_error("no prompt");
        Xdotool({"key", "Right", "Return"});
        if (!WaitUntil([&] { return !PromptShown(); })) throw std::runtime_error("prompt stayed");
    }

  private:
    WaylandSession& session_;
    std::filesystem::path folder_;
};

bool HasRed(const Image& pane) { return pane.Count(kRed) > 0; }

TEST(WaylandSessionX11, CtrlRightClickOnAWordOfAnX11ApplicationStillLooksItUp) {
    SwaySession session(
        {"for_window [class=\"Mousepad\"] floating enable, resize set 520 400, move position 0 0"});
    const auto text = session.folder() / "palavras.txt";
    {
        std::ofstream out(text);
        for (int i = 0; i < 20; ++i) out << "cantamos cantamos cantamos cantamos\n";
    }
    session.Start({"mousepad", text.string()}, {{"GDK_BACKEND", "x11"}});
    ASSERT_TRUE(WaitUntil([&] { return !session.probe().Viewable("mousepad").empty(); }));
    ProgramOnSession program(session);
    program.Start();
    ASSERT_TRUE(WaitUntil([&] { return program.MainWindow().has_value(); }))
        << session.probe().Describe();
    // The same word typed: the pane the capture must show.
    const Image typed = program.PaneOfTyped("cantamos");
    ASSERT_TRUE(HasRed(typed));
    program.PaneOfTyped("partir");

    // No portal and no GNOME here: the shortcut has to be bound by the user.
    program.TurnCaptureOn(/*expectNotice=*/true);
    // A word of the editor, left of our window and below the editor's bars.
    program.Xdotool({"mousemove", "100", "200"});
    program.Xdotool({"keydown", "ctrl", "click", "3", "keyup", "ctrl"});
    ASSERT_TRUE(WaitUntil([&] {
        return program.MainWindow() && program.Pane().pixels == typed.pixels;
    })) << "the pane does not show what a typed \"cantamos\" shows";
    session.Screenshot("wayland-x11-gesture");
}

// Where no X display opens (a Wayland session without XWayland) the program
// is a native Wayland window, started here asked to look the selection up
// (the screenshot shows the terminal's word conjugated), and a second start
// reaches that instance.
TEST(WaylandOnly, WithoutAnXDisplayTheProgramIsANativeWaylandWindow) {
    SwaySession session(kTerminalAtTopLeft);
    ShowInTerminal(session, "cantaremos juntos amanhã");
    session.Click(kWordX, kWordY, 2);
    ASSERT_TRUE(WaitUntil([&] {
        return ReadPrimarySelection(session.WaylandSocket()).outcome == SelectionOutcome::Text;
    }));
    ProgramOnSession program(session);
    const Environment noX{{"DISPLAY", ""}};
    ChildProcess& running = program.Start({"--consulta-selecao"}, noX);
    std::string tree;
    const auto nativeWindows = [&] {
        tree = session.Run({"swaymsg", "-t", "get_tree"});
        int count = 0;
        for (auto at = tree.find("\"app_id\": \"lusaflex\""); at != std::string::npos;
             at = tree.find("\"app_id\": \"lusaflex\"", at + 1))
            ++count;
        return count;
    };
    ASSERT_TRUE(WaitUntil([&] { return nativeWindows() > 0; })) << tree;
    std::this_thread::sleep_for(1500ms);  // the notice, then the lookup at a tick
    session.Screenshot("wayland-only");
    EXPECT_EQ(program.Tell({}, noX), 0) << "a second start ends at once";
    EXPECT_EQ(program.Tell({"--lookup-selection"}, noX), 0);
    EXPECT_EQ(program.Tell({"--consulta"}, noX), 2);
    EXPECT_TRUE(running.Running());
    EXPECT_EQ(nativeWindows(), 1) << tree;
}

// The tests' GlobalShortcuts portal on the session's bus, started here where
// the compositor needs none (sway): a headless session has no portal, and no
// real portal runs headless here.
Environment StartPortal(WaylandSession& session) {
    const Environment bus{
        {"DBUS_SESSION_BUS_ADDRESS", session.environment().at("DBUS_SESSION_BUS_ADDRESS")}};
    const auto socket = session.folder() / "bus";
    if (!std::filesystem::exists(socket)) {
        session.Start({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                       "--address=" + bus.at("DBUS_SESSION_BUS_ADDRESS")});
        if (!WaitUntil([&] { return std::filesystem::exists(socket); })) {
            throw std::runtime_error("dbus-daemon did not start");
        }
    }
    session.Start({LUSAFLEX_FAKE_PORTAL}, bus);
    if (!WaitUntil([&] {
            int status = -1;
            session.Run({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                         "/org/freedesktop/DBus", "org.freedesktop.DBus.GetNameOwner",
                         "string:org.freedesktop.portal.Desktop"},
                        &status, bus);
            return status == 0;
        })) {
        throw std::runtime_error("the fake portal did not take its name");
    }
    return bus;
}

// What the user's press of the program's shortcut makes the portal do; true
// when a session of the program had it bound.
bool PressShortcut(WaylandSession& session, const Environment& bus) {
    const std::string reply =
        session.Run({"dbus-send", "--session", "--print-reply",
                     "--dest=org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                     "org.lusaflex.test.ShortcutsPortal.Press", "string:consulta-selecao"},
                    nullptr, bus);
    return reply.find("uint32 1") != std::string::npos;
}

// Capture on, a double click on the terminal's first word, the program's
// shortcut: the pane shows what the same word typed shows. The latency from the
// press to that pane is measured, not judged.
void ExpectPortalCaptureOf(WaylandSession& session, const Environment& bus,
                           const std::string& shotName) {
    ProgramOnSession program(session);
    program.Start({}, bus);
    ASSERT_TRUE(WaitUntil([&] { return program.MainWindow().has_value(); }))
        << session.probe().Describe();
    const Image typed = program.PaneOfTyped("cantaremos");
    ASSERT_TRUE(HasRed(typed));
    const Image other = program.PaneOfTyped("partir");
    ASSERT_NE(other.pixels, typed.pixels);

    // Off at start: the portal holds no shortcut of ours.
    EXPECT_FALSE(PressShortcut(session, bus));
    program.TurnCaptureOn();
    ASSERT_FALSE(program.MainWindow().has_value()) << "the prompt leaves the window hidden";

    // The user double-clicks the word in the terminal, then presses the keys.
    session.Click(kWordX, kWordY, 2);
    std::this_thread::sleep_for(200ms);
    const auto pressed = std::chrono::steady_clock::now();
    ASSERT_TRUE(PressShortcut(session, bus));
    ASSERT_TRUE(WaitUntil(
        [&] {
            try {
                return program.MainWindow() && program.Pane().pixels == typed.pixels;
            } catch (const std::exception&) {
                return false;  // the window went between the two looks
            }
        },
        10s))
        << "the pane does not show what a typed \"cantaremos\" shows";
    const auto shown = std::chrono::steady_clock::now();
    const double latencyMs = std::chrono::duration<double, std::milli>(shown - pressed).count();
    std::printf("%s: from the portal's shortcut to the conjugation on screen: %.0f ms\n",
                shotName.c_str(), latencyMs);
    testing::Test::RecordProperty("shortcut_to_conjugation_ms", static_cast<int>(latencyMs));
    session.Screenshot(shotName);

    // Switched off: the shortcut is gone from the portal.
    program.TurnCaptureOff();
    EXPECT_FALSE(PressShortcut(session, bus));
}

TEST(WaylandCapture, ThePortalShortcutLooksUpTheWordSelectedInANativeApplication) {
    SwaySession session(kTerminalAtTopLeft);
    const Environment bus = StartPortal(session);
    ShowInTerminal(session, "cantaremos juntos amanhã");
    ExpectPortalCaptureOf(session, bus, "wayland-portal-capture");
}

// Where the desktop has no shortcuts portal (sway): the command bound by the
// user, `lusaflex --consulta-selecao`, reaches the running program.
TEST(WaylandCapture, TheBoundCommandLooksUpTheWordSelectedInANativeApplication) {
    SwaySession session(kTerminalAtTopLeft);
    ShowInTerminal(session, "cantaremos partimos");
    ProgramOnSession program(session);
    program.Start();
    ASSERT_TRUE(WaitUntil([&] { return program.MainWindow().has_value(); }))
        << session.probe().Describe();
    const Image cantaremos = program.PaneOfTyped("cantaremos");
    const Image partimos = program.PaneOfTyped("partimos");
    ASSERT_NE(cantaremos.pixels, partimos.pixels);

    const auto showsPane = [&](const Image& expected) {
        return WaitUntil(
            [&] {
                try {
                    return program.MainWindow() && program.Pane().pixels == expected.pixels;
                } catch (const std::exception&) {
                    return false;
                }
            },
            10s);
    };

    // The command is the user's own request: it looks the selection up even
    // while the capture (the listening triggers) is off, as at start.
    session.Click(kWordX, kWordY, 2);
    const auto asked = std::chrono::steady_clock::now();
    ASSERT_EQ(program.Tell({"--consulta-selecao"}), 0);
    ASSERT_TRUE(showsPane(cantaremos))
        << "the pane does not show what a typed \"cantaremos\" shows";
    const double latencyMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count();
    std::printf("bound command: from its start to the conjugation on screen: %.0f ms\n", latencyMs);
    testing::Test::RecordProperty("command_to_conjugation_ms", static_cast<int>(latencyMs));
    session.Screenshot("wayland-command-capture");

    // No portal, no GNOME: switching on says how to bind the command, and the
    // English alias works as well, on the second word of the line.
    program.TurnCaptureOn(/*expectNotice=*/true);
    session.Click(kSecondWordX, kWordY, 2);
    ASSERT_EQ(program.Tell({"--lookup-selection"}), 0);
    EXPECT_TRUE(showsPane(partimos));
}

// GNOME's way: no data-control, the word from XWayland's PRIMARY, which mutter
// keeps in step with the native application's selection.
TEST(WaylandCaptureGnome, ThePortalShortcutLooksUpTheWordThroughXWaylandsPrimary) {
    MutterSession session;
    const Environment bus = StartPortal(session);
    const auto file = session.folder() / "texto.txt";
    std::ofstream(file) << "cantaremos juntos amanhã\n";
    session.Start({"foot", "--fullscreen", "-o", "pad=0x0", "sh", "-c",
                   "cat \"$1\"; exec sleep 600", "sh", file.string()});
    std::this_thread::sleep_for(1500ms);  // mutter tells no other client of its windows
    EXPECT_EQ(ReadPrimarySelection(session.WaylandSocket()).outcome,
              SelectionOutcome::NoDataControl);
    ExpectPortalCaptureOf(session, bus, "gnome-portal-capture");
}

}  // namespace
}  // namespace lusaflex::desktop_test
