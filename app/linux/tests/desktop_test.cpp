// The desktop program end to end: the real program on a virtual X server,
// driven by xdotool like a user, checked by what the screen shows, the
// windows that exist, the clipboard and a real text editor.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "program_under_test.h"
#include "virtual_desktop.h"

namespace lusaflex::desktop_test {
namespace {

constexpr Rgb kRed{255, 0, 0};
const std::string kPromptTitle = "Ativa tecla de atalho para captura de palavras";

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

bool HasRed(const Image& pane) { return pane.Count(kRed) > 0; }

// Band numbers (from 0) down a column of the pane; -1 for a pixel of no band.
std::vector<int> BandsDown(const Image& pane, int column) {
    std::vector<int> bands;
    for (int y = 0; y < pane.height; ++y) {
        const Rgb c = pane.At(column, y);
        bands.push_back(IsBandColour(c) ? (255 - c.r) / 2 : -1);
    }
    return bands;
}

void ExpectShadeDown(const Image& pane) {
    const std::vector<int> bands = BandsDown(pane, kShadeColumn);
    EXPECT_EQ(std::count(bands.begin(), bands.end(), -1), 0) << "a pixel outside the shade";
    EXPECT_TRUE(std::is_sorted(bands.begin(), bands.end())) << "bands darken downwards";
    EXPECT_GE(std::set<int>(bands.begin(), bands.end()).size(), 5u);
}

void TypeWord(VirtualDesktop& desktop, const std::string& word) {
    desktop.Xdotool({"type", "--delay", "30", word});
    desktop.Xdotool({"key", "Return"});
}

TEST(DesktopStartUp, ShowsTheWindowCentredOnTopWithInstructionsAndATrayIcon) {
    VirtualDesktop desktop({.trayHost = true});
    ProgramUnderTest program(desktop);
    program.Start();
    // The notice (234 x 15 inside a 4-pixel frame) is up for 0.3 s before the window.
    bool noticeSeen = false;
    ASSERT_TRUE(WaitUntil([&] {
        for (const WindowInfo& w : desktop.probe().Viewable("lusaflex")) {
            noticeSeen |= w.width == 242 && w.height == 23;
        }
        return program.MainWindow().has_value();
    }));
    EXPECT_TRUE(noticeSeen);
    ASSERT_TRUE(WaitUntil([&] { return program.TrayIcon().has_value(); }))
        << desktop.probe().Describe();
    desktop.Screenshot("startup");
    for (const WindowInfo& w : desktop.probe().Viewable("lusaflex")) {
        EXPECT_FALSE(w.width == 242 && w.height == 23) << "the notice stayed";
    }

    const WindowInfo window = *program.MainWindow();
    EXPECT_NEAR(window.x, (desktop.probe().ScreenWidth() - kWindowWidth) / 2, 1);
    EXPECT_NEAR(window.y, (desktop.probe().ScreenHeight() - kWindowHeight) / 2, 1);
    const auto states = desktop.probe().NetWmState(window.id);
    EXPECT_TRUE(Contains(states, "_NET_WM_STATE_ABOVE"));
    EXPECT_TRUE(Contains(states, "_NET_WM_STATE_SKIP_TASKBAR"));

    // Three lines of instructions in black over the shade, nothing coloured.
    const Image pane = program.Pane();
    const auto lines = TextLines(pane);
    ASSERT_EQ(lines.size(), 3u);
    for (const TextLine& line : lines) EXPECT_TRUE(line.black && !line.red && !line.blue);
    ExpectShadeDown(pane);
}

TEST(DesktopLookup, TypedVerbShowsTitleHeadingsAndFormsAndTheBarScrollsThePane) {
    VirtualDesktop desktop({.trayHost = true});
    ProgramUnderTest program(desktop);
    program.Start();
    ASSERT_TRUE(program.WaitForMainWindow());

    TypeWord(desktop, "cantar");
    ASSERT_TRUE(WaitUntil([&] { return HasRed(program.Pane()); }));
    desktop.Screenshot("lookup");
    const Image home = program.Pane();

    // Title in black, the mood in red, a tense in blue, then its forms in black.
    const auto lines = TextLines(home);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_TRUE(lines[0].black && !lines[0].red && !lines[0].blue);
    EXPECT_TRUE(lines[1].red && !lines[1].black && !lines[1].blue);
    EXPECT_TRUE(lines[2].blue && !lines[2].black && !lines[2].red);
    EXPECT_TRUE(lines[3].black && !lines[3].red && !lines[3].blue);
    ExpectShadeDown(home);

    // A click in the bar's track below the thumb moves the pane up by
    // LargeChange, 1221 twips: from 239 to -982, 16 to -65 pixels.
    program.Click(program.Inner(333, 125));
    ASSERT_TRUE(WaitUntil([&] { return !program.Pane().RowsEqual(0, home, 0); }));
    const Image scrolled = program.Pane();
    constexpr int kShift = 81;
    for (int row = 0; row + kShift < home.height; ++row) {
        ASSERT_TRUE(scrolled.RowsEqual(row, home, row + kShift)) << "row " << row;
    }

    // The next lookup brings the pane home again.
    TypeWord(desktop, "");
    ASSERT_TRUE(WaitUntil([&] { return program.Pane().pixels == home.pixels; }));
}

// The pane once it has stopped changing: two grabs in a row alike.
Image SettledPane(ProgramUnderTest& program) {
    Image last = program.Pane();
    WaitUntil([&] {
        Image now = program.Pane();
        const bool same = now.pixels == last.pixels;
        last = std::move(now);
        return same;
    });
    return last;
}

// The rows of one text line, all across the pane.
std::vector<std::uint32_t> RowsOf(const Image& pane, const TextLine& line) {
    return {pane.pixels.begin() + static_cast<std::ptrdiff_t>(line.first) * pane.width,
            pane.pixels.begin() + static_cast<std::ptrdiff_t>(line.last + 1) * pane.width};
}

// A form of two verbs (fixture/shared_forms.txt): the line under the title
// names the other verb in dark green; a click on it shows that verb, the next
// click the first again; a click elsewhere in the pane changes nothing.
TEST(DesktopLookup, AClickOnTheOtherVerbsLineShowsTheNextVerbOfTheForm) {
    VirtualDesktop desktop({.trayHost = false});
    ProgramUnderTest program(desktop, LUSAFLEX_SHARED_FORMS_FIXTURE);
    program.Start();
    ASSERT_TRUE(program.WaitForMainWindow());

    TypeWord(desktop, "fui");
    ASSERT_TRUE(WaitUntil([&] { return HasRed(program.Pane()); }));
    const Image ser = SettledPane(program);
    desktop.Screenshot("other-verbs-ser");
    const auto lines = TextLines(ser);
    ASSERT_GE(lines.size(), 4u);
    // Title in black, the other verb in green alone, then the mood in red.
    EXPECT_TRUE(lines[0].black && !lines[0].green);
    EXPECT_TRUE(lines[1].green && !lines[1].black && !lines[1].red && !lines[1].blue);
    EXPECT_TRUE(lines[2].red && !lines[2].green);
    const auto middle = [](const TextLine& line) { return kPaneTop + (line.first + line.last) / 2; };

    // On the title, below the line, on a heading: nothing happens.
    for (const TextLine& elsewhere : {lines[0], lines[2], lines[3]}) {
        program.Click(program.Inner(120, middle(elsewhere)));
    }
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(program.Pane().pixels, ser.pixels) << "a click off the line changed the pane";

    // On the line: the other verb, whose title differs and whose line names the first.
    program.Click(program.Inner(120, middle(lines[1])));
    ASSERT_TRUE(WaitUntil([&] { return program.Pane().pixels != ser.pixels; }));
    const Image ir = SettledPane(program);
    desktop.Screenshot("other-verbs-ir");
    const auto irLines = TextLines(ir);
    ASSERT_GE(irLines.size(), 4u);
    EXPECT_TRUE(irLines[0].black);
    EXPECT_TRUE(irLines[1].green && !irLines[1].black);
    EXPECT_NE(RowsOf(ir, irLines[0]), RowsOf(ser, lines[0])) << "the title did not change";
    EXPECT_NE(RowsOf(ir, irLines[1]), RowsOf(ser, lines[1])) << "the line names the same verb";

    // Again: round to the first verb, the very same pane.
    program.Click(program.Inner(200, middle(irLines[1])));
    EXPECT_TRUE(WaitUntil([&] { return program.Pane().pixels == ser.pixels; }));
}

TEST(DesktopTray, HideButtonAndMinimisingGoToTheTrayAndTheIconBringsTheWindowBack) {
    VirtualDesktop desktop({.trayHost = true, .windowManager = true});
    ProgramUnderTest program(desktop);
    program.Start();
    ASSERT_TRUE(program.WaitForMainWindow());
    ASSERT_TRUE(WaitUntil([&] { return program.TrayIcon().has_value(); }))
        << desktop.probe().Describe();
    const WindowInfo before = *program.MainWindow();

    // The entry holds a word before hiding; restoring from the tray empties it.
    program.Click(program.Inner(100, 162));
    desktop.Xdotool({"type", "--delay", "30", "cantar"});
    const Point entry = program.Inner(2, 156);
    const auto entryHasText = [&] {
        return desktop.probe().Grab(entry.x, entry.y, 200, 12).Count({0, 0, 0}) > 0;
    };
    ASSERT_TRUE(WaitUntil(entryHasText));

    program.Click(program.Inner(332, 8));  // "Minimiza"
    ASSERT_TRUE(program.WaitForMainWindow(false));
    ASSERT_TRUE(program.TrayIcon().has_value());
    const auto icon = *program.TrayIcon();
    program.Click({icon.x + icon.width / 2, icon.y + icon.height / 2});
    ASSERT_TRUE(program.WaitForMainWindow());
    EXPECT_EQ(program.MainWindow()->x, before.x);
    EXPECT_EQ(program.MainWindow()->y, before.y);
    EXPECT_TRUE(WaitUntil([&] { return !entryHasText(); }, 3s));

    // Minimised by the window manager, the window leaves the screen for the tray too.
    desktop.Xdotool({"windowminimize", std::to_string(program.MainWindow()->id)});
    ASSERT_TRUE(program.WaitForMainWindow(false));
    program.Click({icon.x + icon.width / 2, icon.y + icon.height / 2});
    ASSERT_TRUE(program.WaitForMainWindow());
    desktop.Screenshot("restored");
}

TEST(DesktopInstance, SecondStartEndsAtOnceAndAKilledFirstDoesNotBlockTheNext) {
    VirtualDesktop desktop({.trayHost = true});
    ProgramUnderTest program(desktop);
    ChildProcess& first = program.Start();
    ASSERT_TRUE(program.WaitForMainWindow());

    ChildProcess& second = program.Start();
    EXPECT_EQ(second.WaitExit(5s), 0);
    EXPECT_TRUE(first.Running());
    int mainWindows = 0;
    for (const WindowInfo& w : desktop.probe().Viewable("lusaflex")) {
        mainWindows += w.width == kWindowWidth && w.height == kWindowHeight ? 1 : 0;
    }
    EXPECT_EQ(mainWindows, 1);

    kill(first.pid(), SIGKILL);
    ASSERT_TRUE(first.WaitExit(5s).has_value());
    ASSERT_TRUE(program.WaitForMainWindow(false));
    ChildProcess& third = program.Start();
    EXPECT_TRUE(program.WaitForMainWindow());
    EXPECT_TRUE(third.Running());
}

TEST(DesktopShutdown, EncerraRemovesTheTrayIconAndEndsTheProgram) {
    VirtualDesktop desktop({.trayHost = true});
    ProgramUnderTest program(desktop);
    ChildProcess& process = program.Start();
    ASSERT_TRUE(program.WaitForMainWindow());
    ASSERT_TRUE(WaitUntil([&] { return program.TrayIcon().has_value(); }))
        << desktop.probe().Describe();

    program.OpenTrayMenu();
    desktop.Screenshot("tray-menu");
    program.ChooseMenuEntry(5);  // "Encerra"
    EXPECT_EQ(process.WaitExit(5s), 0);
    EXPECT_FALSE(program.TrayIcon().has_value());
    EXPECT_FALSE(program.MainWindow().has_value());
}

TEST(DesktopHover, ButtonCaptionTurnsRedUnderThePointerAndBlackWhenItLeaves) {
    VirtualDesktop desktop({.trayHost = false});
    ProgramUnderTest program(desktop);
    program.Start();
    ASSERT_TRUE(program.WaitForMainWindow());
    const Point search = program.Inner(253, 153);  // "Pesquisa", 87 x 19 pixels
    const auto caption = [&] { return desktop.probe().Grab(search.x, search.y, 87, 19); };
    ASSERT_EQ(caption().Count(kRed), 0);

    desktop.Xdotool({"mousemove", std::to_string(search.x + 40), std::to_string(search.y + 10)});
    desktop.Xdotool({"mousemove", std::to_string(search.x + 42), std::to_string(search.y + 10)});
    ASSERT_TRUE(WaitUntil([&] { return caption().Count(kRed) > 0; }));
    EXPECT_EQ(caption().Count({0, 0, 0}), 0) << "old black glyphs show through the red";

    const Point pane = program.Inner(150, 80);
    desktop.Xdotool({"mousemove", std::to_string(pane.x), std::to_string(pane.y)});
    desktop.Xdotool({"mousemove", std::to_string(pane.x + 2), std::to_string(pane.y)});
    ASSERT_TRUE(WaitUntil([&] { return caption().Count(kRed) == 0; }));
    EXPECT_GT(caption().Count({0, 0, 0}), 0);
}

TEST(DesktopMenu, MenuButtonMakesADesktopLauncherThatStartsTheProgram) {
    VirtualDesktop desktop({.trayHost = true});
    ProgramUnderTest program(desktop);
    program.Start();
    ASSERT_TRUE(program.WaitForMainWindow());

    program.Click(program.Inner(10, 8));  // the menu button
    ASSERT_TRUE(WaitUntil([&] { return !desktop.probe().Popups().empty(); }));
    desktop.Screenshot("menu-button");
    program.ChooseMenuEntry(2);  // "Cria atalho na tela principal do windows"

    const auto launcher = desktop.folder() / "home" / "Desktop" / "Lusaflex.desktop";
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(launcher); }));
    std::ifstream in(launcher);
    const std::string entry((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(entry.find("\nName=Lusaflex\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nExec=\"" + (program.folder() / "lusaflex").string() + "\"\n"),
              std::string::npos)
        << entry;
    EXPECT_TRUE((std::filesystem::status(launcher).permissions() & std::filesystem::perms::owner_exec) !=
                std::filesystem::perms::none);
}

// Dragging the title strip moves the whole window: the window manager's move,
// or a move by hand where there is none.
class DesktopDrag : public testing::TestWithParam<bool> {};

TEST_P(DesktopDrag, TitleStripMovesTheWindowWithThePointer) {
    VirtualDesktop desktop({.trayHost = false, .windowManager = GetParam()});
    ProgramUnderTest program(desktop);
    program.Start();
    ASSERT_TRUE(program.WaitForMainWindow());
    const WindowInfo before = *program.MainWindow();
    const Point grip = program.Inner(100, 8);

    desktop.Xdotool({"mousemove", std::to_string(grip.x), std::to_string(grip.y)});
    desktop.Xdotool({"mousedown", "1"});
    for (int step = 1; step <= 4; ++step) {
        std::this_thread::sleep_for(60ms);
        desktop.Xdotool({"mousemove", std::to_string(grip.x + 15 * step),
                         std::to_string(grip.y + 10 * step)});
    }
    std::this_thread::sleep_for(100ms);
    desktop.Xdotool({"mouseup", "1"});
    ASSERT_TRUE(WaitUntil([&] {
        const auto now = program.MainWindow();
        return now && now->x == before.x + 60 && now->y == before.y + 40;
    }, 5s)) << "now at " << program.MainWindow()->x << "," << program.MainWindow()->y;
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindowManager, DesktopDrag, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Openbox") : std::string("NoWindowManager");
                         });

TEST(DesktopShutdown, CloseFromOutsideRemovesTheTrayIconAndEndsTheProgram) {
    VirtualDesktop desktop({.trayHost = true});
    ProgramUnderTest program(desktop);
    ChildProcess& process = program.Start();
    ASSERT_TRUE(program.WaitForMainWindow());
    ASSERT_TRUE(WaitUntil([&] { return program.TrayIcon().has_value(); }));

    kill(process.pid(), SIGTERM);  // a task manager, the session ending
    EXPECT_EQ(process.WaitExit(5s), 0);
    EXPECT_FALSE(program.TrayIcon().has_value());
}

// The capture gesture on a word in a real editor, with and without a window manager.
class DesktopCapture : public testing::TestWithParam<bool> {};

TEST_P(DesktopCapture, PromptSwitchesItOnAndCtrlRightClickLooksUpTheWordUnderThePointer) {
    VirtualDesktop desktop({.trayHost = true, .windowManager = GetParam()});
    ProgramUnderTest program(desktop);

    // Every word of the editor's text is the same, so any point of it will do.
    const auto text = desktop.folder() / "palavras.txt";
    {
        std::ofstream out(text);
        for (int i = 0; i < 30; ++i) out << "cantamos cantamos cantamos cantamos cantamos\n";
    }
    desktop.Start({"mousepad", text.string()});
    std::optional<WindowInfo> editor;
    ASSERT_TRUE(WaitUntil([&] {
        for (const WindowInfo& w : desktop.probe().Viewable("mousepad")) {
            if (w.width > 200 && w.height > 200) editor = w;
        }
        return editor.has_value();
    }));
    desktop.Xdotool({"windowmove", std::to_string(editor->id), "0", "30"});
    program.Start();
    ASSERT_TRUE(program.WaitForMainWindow());
    ASSERT_TRUE(WaitUntil([&] { return program.TrayIcon().has_value(); }))
        << desktop.probe().Describe();
    // Left of the centred window, below the editor's menus and bars.
    const Point word{120, 240};
    const auto gesture = [&] {
        desktop.Xdotool({"mousemove", std::to_string(word.x), std::to_string(word.y)});
        desktop.Xdotool({"keydown", "ctrl", "click", "3", "keyup", "ctrl"});
    };

    // Off at start: the editor gets the click and opens its own menu.
    desktop.SetClipboardText("antes");
    gesture();
    ASSERT_TRUE(WaitUntil([&] { return !desktop.probe().Popups().empty(); }))
        << "the editor's context menu, which the capture must suppress";
    desktop.Xdotool({"key", "Escape"});
    ASSERT_TRUE(WaitUntil([&] { return desktop.probe().Popups().empty(); }));
    EXPECT_FALSE(HasRed(program.Pane()));

    // "Teclas de Atalho": the window hides while the prompt asks; Yes turns it on.
    program.OpenTrayMenu();
    program.ChooseMenuEntry(4);
    ASSERT_TRUE(WaitUntil([&] {
        for (const WindowInfo& w : desktop.probe().Windows()) {
            if (w.viewable && w.title == kPromptTitle) return true;
        }
        return false;
    }));
    EXPECT_FALSE(program.MainWindow().has_value());
    desktop.Screenshot(std::string("prompt-") + (GetParam() ? "wm" : "bare"));
    desktop.Xdotool({"key", "Return"});
    ASSERT_TRUE(WaitUntil([&] {
        for (const WindowInfo& w : desktop.probe().Windows()) {
            if (w.viewable && w.title == kPromptTitle) return false;
        }
        return true;
    }));

    gesture();
    ASSERT_TRUE(WaitUntil([&] { return program.MainWindow() && HasRed(program.Pane()); }));
    desktop.Screenshot(std::string("captured-") + (GetParam() ? "wm" : "bare"));
    std::string copied = desktop.ClipboardText();
    while (!copied.empty() && (copied.back() == ' ' || copied.back() == '\n')) copied.pop_back();
    EXPECT_EQ(copied, "cantamos");
    EXPECT_TRUE(desktop.probe().Popups().empty()) << "the editor opened its context menu";

    // The pane shows what a typed "cantar" shows: the captured form's verb.
    const Image captured = program.Pane();
    program.Click(program.Inner(100, 162));
    desktop.Xdotool({"key", "ctrl+a"});
    TypeWord(desktop, "cantar");
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(program.Pane().pixels, captured.pixels);

    // With NumLock and CapsLock on, the gesture is caught all the same.
    program.Click(program.Inner(100, 162));
    desktop.Xdotool({"key", "ctrl+a"});
    TypeWord(desktop, "partir");
    ASSERT_TRUE(WaitUntil([&] { return program.Pane().pixels != captured.pixels; }));
    desktop.Xdotool({"key", "Num_Lock", "Caps_Lock"});
    gesture();
    EXPECT_TRUE(WaitUntil([&] { return program.Pane().pixels == captured.pixels; }));
    EXPECT_TRUE(desktop.probe().Popups().empty()) << "the editor opened its context menu";
    desktop.Xdotool({"key", "Num_Lock", "Caps_Lock"});
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindowManager, DesktopCapture, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Openbox") : std::string("NoWindowManager");
                         });

}  // namespace
}  // namespace lusaflex::desktop_test
