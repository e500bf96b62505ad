// The desktop program end to end: the real program on a virtual X server,
// driven by xdotool like a user, checked by what the screen shows, the
// windows that exist, the clipboard and a real text editor.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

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
    ASSERT_GE(lines.size(), 5u);
    // Title in black, the other verb in green alone, the form line in purple,
    // then the mood in red.
    EXPECT_TRUE(lines[0].black && !lines[0].green);
    EXPECT_TRUE(lines[1].green && !lines[1].black && !lines[1].red && !lines[1].blue);
    EXPECT_TRUE(lines[2].purple && !lines[2].black && !lines[2].green);
    EXPECT_TRUE(lines[3].red && !lines[3].green);
    const auto middle = [](const TextLine& line) {
        return kPaneTop + (line.first + line.last) / 2;
    };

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
    ASSERT_GE(irLines.size(), 5u);
    EXPECT_TRUE(irLines[0].black);
    EXPECT_TRUE(irLines[1].green && !irLines[1].black);
    // The form line of the verb now shown: fui is ir's too.
    EXPECT_TRUE(irLines[2].purple && !irLines[2].black);
    EXPECT_NE(RowsOf(ir, irLines[0]), RowsOf(ser, lines[0])) << "the title did not change";
    EXPECT_NE(RowsOf(ir, irLines[1]), RowsOf(ser, lines[1])) << "the line names the same verb";

    // Again: round to the first verb, the very same pane.
    program.Click(program.Inner(200, middle(irLines[1])));
    EXPECT_TRUE(WaitUntil([&] { return program.Pane().pixels == ser.pixels; }));
}

// A form of two tenses: the line that names them in purple under the title,
// wrapped on two rows, and the form purple in its tense's line among black
// forms; the infinitive has neither.
TEST(DesktopLookup, TheFormLineAndTheMarkedFormsArePurple) {
    VirtualDesktop desktop({.trayHost = false});
    ProgramUnderTest program(desktop);
    program.Start();
    ASSERT_TRUE(program.WaitForMainWindow());

    TypeWord(desktop, "cantamos");
    ASSERT_TRUE(WaitUntil([&] { return HasRed(program.Pane()); }));
    const Image pane = SettledPane(program);
    desktop.Screenshot("form-line-cantamos");
    const auto lines = TextLines(pane);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_TRUE(lines[0].black && !lines[0].purple);
    for (const TextLine& row : {lines[1], lines[2]})
        EXPECT_TRUE(row.purple && !row.black && !row.red && !row.blue);
    EXPECT_TRUE(lines[3].red && !lines[3].purple);
    std::vector<std::size_t> marked;
    for (std::size_t i = 3; i < lines.size(); ++i)
        if (lines[i].purple) marked.push_back(i);
    // In the pane's first screen, the Presente's: the fourth form of its
    // line, purple between black forms, right under the heading.
    ASSERT_EQ(marked.size(), 1u);
    const TextLine& forms = lines[marked[0]];
    EXPECT_TRUE(lines[marked[0] - 1].blue && !lines[marked[0] - 1].black);
    int firstBlack = pane.width, firstPurple = pane.width, lastPurple = -1, lastBlack = -1;
    for (int y = forms.first; y <= forms.last; ++y)
        for (int x = 0; x < pane.width; ++x) {
            const Rgb c = pane.At(x, y);
            if (c == Rgb{0, 0, 0})
                firstBlack = std::min(firstBlack, x), lastBlack = std::max(lastBlack, x);
            if (c == kFormPurple)
                firstPurple = std::min(firstPurple, x), lastPurple = std::max(lastPurple, x);
        }
    EXPECT_LT(firstBlack + 80, firstPurple) << "three forms stand before the marked one";
    EXPECT_LT(lastPurple + 30, lastBlack) << "two forms stand after it";

    desktop.Xdotool({"key", "ctrl+a"});
    TypeWord(desktop, "cantar");
    EXPECT_TRUE(WaitUntil([&] {
        const Image cantar = program.Pane();
        return cantar.pixels != pane.pixels && HasRed(cantar) && cantar.Count(kFormPurple) == 0;
    }));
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

    // The tray menu's "Show" brings it back too, in its place, the entry emptied.
    program.Click(program.Inner(100, 162));
    desktop.Xdotool({"type", "--delay", "30", "cantar"});
    ASSERT_TRUE(WaitUntil(entryHasText));
    program.Click(program.Inner(332, 8));
    ASSERT_TRUE(program.WaitForMainWindow(false));
    program.OpenTrayMenu();
    program.ChooseMenuEntry(1);  // "Show"
    ASSERT_TRUE(program.WaitForMainWindow());
    EXPECT_EQ(program.MainWindow()->x, before.x);
    EXPECT_EQ(program.MainWindow()->y, before.y);
    EXPECT_TRUE(WaitUntil([&] { return !entryHasText(); }, 3s));
}

bool PromptShown(VirtualDesktop& desktop) {
    for (const WindowInfo& w : desktop.probe().Windows()) {
        if (w.viewable && w.title == kPromptTitle) return true;
    }
    return false;
}

// Without a notification area (stock GNOME, tiling window managers) a second
// start is the handle on the program: it brings a hidden window back, as the
// icon's click would, and with --menu opens the icon's menu.
TEST(DesktopNoTray, SecondStartBringsTheHiddenWindowBackAndMenuOpensTheTrayMenu) {
    VirtualDesktop desktop({.trayHost = false, .windowManager = true});
    ProgramUnderTest program(desktop);
    ChildProcess& first = program.Start();
    ASSERT_TRUE(program.WaitForMainWindow());
    const WindowInfo before = *program.MainWindow();
    const auto startAgain = [&](const std::vector<std::string>& arguments) {
        ChildProcess& again = program.Start(arguments);
        EXPECT_EQ(again.WaitExit(5s), 0) << "a second start ends at once";
    };

    program.Click(program.Inner(332, 8));  // "Minimiza" still hides
    ASSERT_TRUE(program.WaitForMainWindow(false));
    startAgain({});
    ASSERT_TRUE(program.WaitForMainWindow()) << "no way back to the hidden window";
    EXPECT_EQ(program.MainWindow()->x, before.x);
    EXPECT_EQ(program.MainWindow()->y, before.y);

    desktop.Xdotool({"windowminimize", std::to_string(program.MainWindow()->id)});
    ASSERT_TRUE(program.WaitForMainWindow(false));
    startAgain({});
    ASSERT_TRUE(program.WaitForMainWindow());

    // "Teclas de Atalho" answered "Não": hidden, and the gesture stays off.
    startAgain({"--menu"});
    ASSERT_TRUE(WaitUntil([&] { return !desktop.probe().Popups().empty(); }))
        << "the tray menu did not open";
    program.ChooseMenuEntry(4);
    ASSERT_TRUE(WaitUntil([&] { return PromptShown(desktop); }));
    EXPECT_FALSE(program.MainWindow().has_value());
    desktop.Xdotool({"key", "--delay", "60", "Tab", "space"});  // to "Não", and press it
    ASSERT_TRUE(WaitUntil([&] { return !PromptShown(desktop); }));
    desktop.Xdotool({"mousemove", "50", "700"});
    desktop.Xdotool({"keydown", "ctrl", "click", "3", "keyup", "ctrl"});
    EXPECT_FALSE(WaitUntil([&] { return program.MainWindow().has_value(); }, 1500ms))
        << "the answer turned the capture on";
    startAgain({});
    ASSERT_TRUE(program.WaitForMainWindow());

    startAgain({"--menu"});
    ASSERT_TRUE(WaitUntil([&] { return !desktop.probe().Popups().empty(); }));
    program.ChooseMenuEntry(5);  // "Encerra"
    EXPECT_EQ(first.WaitExit(5s), 0);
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

    // With a notification area the icon is the way back: a second start leaves
    // the hidden window alone.
    ASSERT_TRUE(WaitUntil([&] { return program.TrayIcon().has_value(); }));
    program.Click(program.Inner(332, 8));  // "Minimiza"
    ASSERT_TRUE(program.WaitForMainWindow(false));
    EXPECT_EQ(program.Start().WaitExit(5s), 0);
    EXPECT_FALSE(WaitUntil([&] { return program.MainWindow().has_value(); }, 1s));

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
    program.ChooseMenuEntry(2);  // "Cria atalho na área de trabalho"

    const auto launcher = desktop.folder() / "home" / "Desktop" / "Lusaflex.desktop";
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(launcher); }));
    std::ifstream in(launcher);
    const std::string entry((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(entry.find("\nName=Lusaflex\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nExec=\"" + (program.folder() / "lusaflex").string() + "\"\n"),
              std::string::npos)
        << entry;
    EXPECT_TRUE((std::filesystem::status(launcher).permissions() &
                 std::filesystem::perms::owner_exec) != std::filesystem::perms::none);
}

// Dragging the title strip moves the whole window with any button, and the
// move ends on that button's release: the window manager's move, or a move by
// hand where there is none.
struct DragCase {
    bool windowManager;
    int button;
    friend void PrintTo(const DragCase& c, std::ostream* out) {
        *out << (c.windowManager ? "window manager" : "no window manager") << ", button "
             << c.button;
    }
};

class DesktopDrag : public testing::TestWithParam<DragCase> {};

TEST_P(DesktopDrag, TitleStripMovesTheWindowWithThePointerUntilTheRelease) {
    const DragCase drag = GetParam();
    VirtualDesktop desktop({.trayHost = false, .windowManager = drag.windowManager});
    ProgramUnderTest program(desktop);
    program.Start();
    ASSERT_TRUE(program.WaitForMainWindow());
    const WindowInfo before = *program.MainWindow();
    const Point grip = program.Inner(100, 8);
    const std::string button = std::to_string(drag.button);

    desktop.Xdotool({"mousemove", std::to_string(grip.x), std::to_string(grip.y)});
    desktop.Xdotool({"mousedown", button});
    for (int step = 1; step <= 4; ++step) {
        std::this_thread::sleep_for(60ms);
        desktop.Xdotool(
            {"mousemove", std::to_string(grip.x + 15 * step), std::to_string(grip.y + 10 * step)});
    }
    std::this_thread::sleep_for(100ms);
    desktop.Xdotool({"mouseup", button});
    const auto movedBy = [&](int dx, int dy) {
        const auto now = program.MainWindow();
        return now && now->x == before.x + dx && now->y == before.y + dy;
    };
    ASSERT_TRUE(WaitUntil([&] { return movedBy(60, 40); }, 5s))
        << "now at " << program.MainWindow()->x << "," << program.MainWindow()->y;

    // Released: the pointer goes on alone.
    for (int step = 1; step <= 3; ++step) {
        std::this_thread::sleep_for(60ms);
        desktop.Xdotool({"mousemove", std::to_string(grip.x + 60 + 20 * step),
                         std::to_string(grip.y + 40 + 20 * step)});
    }
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(movedBy(60, 40)) << "the window still follows the pointer: now at "
                                 << program.MainWindow()->x << "," << program.MainWindow()->y;
}

const DragCase kDragCases[] = {{true, 1}, {true, 2}, {true, 3}, {false, 1}, {false, 2}, {false, 3}};

std::string DragCaseName(const testing::TestParamInfo<DragCase>& info) {
    static const char* const kButtons[] = {"", "Left", "Middle", "Right"};
    return std::string(info.param.windowManager ? "Openbox" : "NoWindowManager") +
           kButtons[info.param.button];
}

INSTANTIATE_TEST_SUITE_P(EveryButtonWithAndWithoutWindowManager, DesktopDrag,
                         testing::ValuesIn(kDragCases), DragCaseName);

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

// A real text editor at the left of the screen, showing `lines`; its process in *pid.
WindowInfo OpenEditor(VirtualDesktop& desktop, const std::vector<std::string>& lines,
                      pid_t* pid = nullptr) {
    const auto text = desktop.folder() / "palavras.txt";
    {
        std::ofstream out(text);
        for (const std::string& line : lines) out << line << '\n';
    }
    ChildProcess& editorProcess = desktop.Start({"mousepad", text.string()});
    if (pid != nullptr) *pid = editorProcess.pid();
    std::optional<WindowInfo> editor;
    if (!WaitUntil([&] {
            for (const WindowInfo& w : desktop.probe().Viewable("mousepad")) {
                if (w.width > 200 && w.height > 200) editor = w;
            }
            return editor.has_value();
        })) {
        throw std::runtime_error("mousepad did not start");
    }
    desktop.Xdotool({"windowmove", std::to_string(editor->id), "0", "30"});
    return *editor;
}

// "Teclas de Atalho" from the tray menu, answered "Sim".
void TurnCaptureOn(VirtualDesktop& desktop, ProgramUnderTest& program) {
    program.OpenTrayMenu();
    program.ChooseMenuEntry(4);
    if (!WaitUntil([&] { return PromptShown(desktop); })) throw std::runtime_error("no prompt");
    desktop.Xdotool({"key", "Return"});
    if (!WaitUntil([&] { return !PromptShown(desktop); })) {
        throw std::runtime_error("prompt stayed");
    }
}

// The word on the clipboard, without the blanks a selection takes after it.
std::string CopiedWord(VirtualDesktop& desktop) {
    std::string copied = desktop.ClipboardText();
    while (!copied.empty() && (copied.back() == ' ' || copied.back() == '\n')) copied.pop_back();
    return copied;
}

void Gesture(VirtualDesktop& desktop, Point at, const std::string& ctrl = "ctrl") {
    desktop.Xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y)});
    desktop.Xdotool({"keydown", ctrl, "click", "3", "keyup", ctrl});
}

// mousepad at the left showing "cantamos" all over, so that any point of its
// text will do, then the program, up with its tray icon; the editor's
// process in *editor.
void StartBesideEditor(VirtualDesktop& desktop, ProgramUnderTest& program,
                       pid_t* editor = nullptr) {
    OpenEditor(desktop,
               std::vector<std::string>(30, "cantamos cantamos cantamos cantamos cantamos"),
               editor);
    program.Start();
    if (!program.WaitForMainWindow()) throw std::runtime_error("no main window");
    if (!WaitUntil([&] { return program.TrayIcon().has_value(); })) {
        throw std::runtime_error("no tray icon: " + desktop.probe().Describe());
    }
}

// The capture gesture on a word in a real editor, with and without a window manager.
class DesktopCapture : public testing::TestWithParam<bool> {};

TEST_P(DesktopCapture, PromptSwitchesItOnAndCtrlRightClickLooksUpTheWordUnderThePointer) {
    VirtualDesktop desktop({.trayHost = true, .windowManager = GetParam()});
    ProgramUnderTest program(desktop);
    StartBesideEditor(desktop, program);
    // Left of the centred window, below the editor's menus and bars.
    const Point word{120, 240};
    const auto gesture = [&] { Gesture(desktop, word); };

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
    EXPECT_EQ(CopiedWord(desktop), "cantamos");
    EXPECT_TRUE(desktop.probe().Popups().empty()) << "the editor opened its context menu";

    // The pane shows what a typed "cantamos" shows: the captured form's verb
    // and the form's places.
    const Image captured = program.Pane();
    program.Click(program.Inner(100, 162));
    desktop.Xdotool({"key", "ctrl+a"});
    TypeWord(desktop, "cantamos");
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

// The pane a typed word shows.
Image PaneOf(VirtualDesktop& desktop, ProgramUnderTest& program, const std::string& word) {
    program.Click(program.Inner(100, 162));
    desktop.Xdotool({"key", "ctrl+a"});
    TypeWord(desktop, word);
    std::this_thread::sleep_for(500ms);
    return program.Pane();
}

// A word selected in another application, looked up by the command a user
// binds to a desktop shortcut: a second start hands the request to the
// running program, which reads the selection (nothing is typed anywhere) and
// looks it up as a typed word.
TEST(DesktopLookUpSelection, TheCommandLooksUpTheSelectedWordAsATypedLookupShowsIt) {
    VirtualDesktop desktop({.trayHost = true, .windowManager = true});
    ProgramUnderTest program(desktop);
    OpenEditor(desktop,
               std::vector<std::string>(30, "cantamos cantamos cantamos cantamos cantamos"));
    ChildProcess& first = program.Start();
    ASSERT_TRUE(program.WaitForMainWindow());
    ASSERT_TRUE(WaitUntil([&] { return program.TrayIcon().has_value(); }));
    // The pane names the form asked for: the same forms typed.
    const Image cantar = PaneOf(desktop, program, "cantamos");
    const Image partir = PaneOf(desktop, program, "partimos");
    ASSERT_NE(cantar.pixels, partir.pixels);
    const auto lookUpSelection = [&](const std::string& option) {
        EXPECT_EQ(program.Start({option}).WaitExit(5s), 0) << "a second start ends at once";
    };

    // A double click selects a word in the editor, which then owns PRIMARY;
    // the clipboard holds something else, which must stay unread.
    desktop.SetClipboardText("partimos");
    desktop.Xdotool({"mousemove", "120", "240", "click", "--repeat", "2", "1"});
    ASSERT_TRUE(WaitUntil([&] { return desktop.PrimaryText() == "cantamos"; }))
        << desktop.PrimaryText();
    program.Click(program.Inner(332, 8));  // "Minimiza": hidden in the tray
    ASSERT_TRUE(program.WaitForMainWindow(false));
    lookUpSelection("--consulta-selecao");
    EXPECT_TRUE(WaitUntil([&] {
        return program.MainWindow() && program.Pane().pixels == cantar.pixels;
    })) << "the selected word was not looked up";
    desktop.Screenshot("lookup-selection");
    EXPECT_EQ(desktop.ClipboardText(), "partimos") << "the clipboard was touched";

    // A longer selection gives its first word, its punctuation stripped; the
    // English alias does the same.
    desktop.SetPrimaryText("«Partimos», disse ela,\nsem olhar para trás.");
    lookUpSelection("--lookup-selection");
    EXPECT_TRUE(WaitUntil([&] { return program.Pane().pixels == partir.pixels; }));

    // An unknown option is an error of its own, and the running program is left alone.
    int status = 0;
    const std::string said = RunCommand(
        {"sh", "-c", "exec \"$0\" --consulta 2>&1", (program.folder() / "lusaflex").string()},
        desktop.environment(), &status);
    EXPECT_EQ(status, 2);
    EXPECT_NE(said.find("opção desconhecida: --consulta"), std::string::npos) << said;
    EXPECT_TRUE(first.Running());
    EXPECT_EQ(program.Pane().pixels, partir.pixels);

    // A first start asked to look the selection up starts, then looks it up.
    first.Stop();
    ASSERT_TRUE(first.WaitExit(5s).has_value());
    ASSERT_TRUE(program.WaitForMainWindow(false));
    desktop.SetPrimaryText("cantamos");
    ChildProcess& fresh = program.Start({"--consulta-selecao"});
    EXPECT_TRUE(WaitUntil([&] {
        return program.MainWindow() && program.Pane().pixels == cantar.pixels;
    })) << "a first start did not look the selection up";
    EXPECT_TRUE(fresh.Running());
}

// With the right CTRL held, the capture still clicks a plain click; a second
// gesture made while the first one plays takes its own word.
TEST_P(DesktopCapture, RightCtrlAndAGestureDuringTheLastOneTakeTheWordUnderThePointer) {
    VirtualDesktop desktop({.trayHost = true, .windowManager = GetParam()});
    ProgramUnderTest program(desktop);
    std::vector<std::string> lines(12, "cantamos cantamos cantamos cantamos cantamos");
    lines.resize(40, "partimos partimos partimos partimos partimos");
    const WindowInfo editor = OpenEditor(desktop, lines);
    desktop.Xdotool({"windowsize", std::to_string(editor.id), "600", "700"});
    program.Start();
    ASSERT_TRUE(program.WaitForMainWindow());
    ASSERT_TRUE(WaitUntil([&] { return program.TrayIcon().has_value(); }));
    const Point cantamos{120, 150}, partimos{120, 560};
    const Image cantar = PaneOf(desktop, program, "cantamos");
    const Image partir = PaneOf(desktop, program, "partimos");
    ASSERT_NE(cantar.pixels, partir.pixels);
    TurnCaptureOn(desktop, program);

    Gesture(desktop, partimos, "Control_R");
    ASSERT_TRUE(WaitUntil([&] {
        return program.MainWindow() && program.Pane().pixels == partir.pixels;
    })) << "right CTRL: the word under the pointer was not taken";
    desktop.Screenshot(std::string("right-ctrl-") + (GetParam() ? "wm" : "bare"));
    EXPECT_TRUE(desktop.probe().Popups().empty()) << "the editor opened its context menu";

    // Both gestures in one go: the second comes while the first still plays,
    // its button held as a hand holds it.
    desktop.Xdotool({"mousemove",
                     std::to_string(partimos.x),
                     std::to_string(partimos.y),
                     "keydown",
                     "ctrl",
                     "mousedown",
                     "3",
                     "mouseup",
                     "3",
                     "keyup",
                     "ctrl",
                     "mousemove",
                     std::to_string(cantamos.x),
                     std::to_string(cantamos.y),
                     "keydown",
                     "ctrl",
                     "mousedown",
                     "3",
                     "sleep",
                     "0.15",
                     "mouseup",
                     "3",
                     "keyup",
                     "ctrl"});
    EXPECT_TRUE(WaitUntil([&] { return program.Pane().pixels == cantar.pixels; }))
        << "the second gesture took the first one's word";
    EXPECT_EQ(CopiedWord(desktop), "cantamos");
}

// Stops a process for a while from the moment the clipboard leaves its
// present owner: the capture empties it just before its copy keys, so the
// application sleeps through those keys and through our window's return, as
// a busy one does.
class PauseAtClipboardChange {
  public:
    PauseAtClipboardChange(VirtualDesktop& desktop, pid_t pid, std::chrono::milliseconds pause)
        : before_(desktop.probe().SelectionOwner("CLIPBOARD")),
          thread_([this, display = desktop.display(), pid, pause] {
              XProbe probe(display);  // a connection of this thread's own
              const auto deadline = std::chrono::steady_clock::now() + 10s;
              unsigned long owner = before_;
              while ((owner = probe.SelectionOwner("CLIPBOARD")) == before_) {
                  if (ending_ || std::chrono::steady_clock::now() > deadline) return;
                  std::this_thread::sleep_for(1ms);
              }
              kill(pid, SIGSTOP);
              ownerAtPause_ = owner;
              std::this_thread::sleep_for(pause);
              kill(pid, SIGCONT);
              paused_ = true;
          }) {}
    ~PauseAtClipboardChange() {
        ending_ = true;
        if (thread_.joinable()) thread_.join();
    }
    // Waits for the pause to end; false when the clipboard never changed.
    bool Paused() {
        if (thread_.joinable()) thread_.join();
        return paused_;
    }
    // Who held the clipboard as the pause began: nobody, once it was emptied.
    unsigned long OwnerAtPause() const { return ownerAtPause_; }

  private:
    const unsigned long before_;
    std::atomic<bool> ending_ = false;
    std::atomic<bool> paused_ = false;
    std::atomic<unsigned long> ownerAtPause_ = 0;
    std::thread thread_;
};

// An editor slow to take the capture's keys, stopped as they reach it for a
// few tenths of a second: the word under the pointer still arrives and its
// verb is shown as a typed lookup shows it, whether the capture brings the
// window back from the tray or finds it on the screen.
TEST(DesktopCaptureSlowApplication, AnEditorStoppedDuringTheCopyStillGivesTheWordUnderThePointer) {
    VirtualDesktop desktop({.trayHost = true, .windowManager = true});
    ProgramUnderTest program(desktop);
    pid_t editor = 0;
    StartBesideEditor(desktop, program, &editor);
    const Image cantar = PaneOf(desktop, program, "cantamos");
    ASSERT_NE(PaneOf(desktop, program, "partimos").pixels, cantar.pixels);
    TurnCaptureOn(desktop, program);  // the window waits in the tray

    for (const std::chrono::milliseconds pause : {300ms, 500ms}) {
        SCOPED_TRACE("editor stopped for " + std::to_string(pause.count()) + " ms");
        desktop.SetClipboardText("antes");
        PauseAtClipboardChange paused(desktop, editor, pause);
        Gesture(desktop, {120, 240});
        EXPECT_TRUE(WaitUntil([&] {
            return program.MainWindow() && program.Pane().pixels == cantar.pixels;
        })) << "the captured word's verb was not shown";
        ASSERT_TRUE(paused.Paused()) << "the capture never emptied the clipboard";
        EXPECT_EQ(paused.OwnerAtPause(), 0u) << "the editor was stopped after its copy";
        EXPECT_EQ(CopiedWord(desktop), "cantamos");
        EXPECT_TRUE(desktop.probe().Popups().empty()) << "the editor opened its context menu";
        // The next capture finds the window on the screen, another verb in it.
        PaneOf(desktop, program, "partimos");
    }
}

// A rectangle of a grabbed image.
Image Crop(const Image& image, int x, int y, int width, int height) {
    Image out{width, height, {}};
    for (int row = y; row < y + height; ++row) {
        const auto from = image.pixels.begin() + static_cast<std::ptrdiff_t>(row) * image.width + x;
        out.pixels.insert(out.pixels.end(), from, from + width);
    }
    return out;
}

// A capture made while the window waits in the tray: from the gesture until
// well after the window is back, the screen is read as fast as it can be,
// and in every frame that shows the window it shows the captured word's verb
// already: never the previous verb, a black pane, or a window half painted.
TEST_P(DesktopCapture, FromTheTrayTheWindowsFirstFrameShowsTheCapturedWordsVerb) {
    VirtualDesktop desktop({.trayHost = true, .windowManager = GetParam()});
    ProgramUnderTest program(desktop);
    StartBesideEditor(desktop, program);
    const WindowInfo home = *program.MainWindow();
    // The title strip and the pane: all of the window above the search entry.
    const auto windowTop = [&] {
        return desktop.probe().Grab(home.x, home.y, home.width, kFrame + kPaneTop + kPaneHeight);
    };
    const auto titleStrip = [](const Image& top) {
        return Crop(top, 0, 0, top.width, kFrame + kPaneTop);
    };
    const auto pane = [](const Image& top) {
        return Crop(top, kFrame + kPaneLeft, kFrame + kPaneTop, kPaneWidth, kPaneHeight);
    };
    PaneOf(desktop, program, "cantamos");
    const Image shown = windowTop();
    const Image partir = PaneOf(desktop, program, "partimos");
    ASSERT_NE(partir.pixels, pane(shown).pixels);
    TurnCaptureOn(desktop, program);
    ASSERT_TRUE(program.WaitForMainWindow(false));
    desktop.SetClipboardText("antes");
    const unsigned long ownerBefore = desktop.probe().SelectionOwner("CLIPBOARD");

    std::thread gesture([&] {
        RunCommand({"xdotool", "mousemove", "120", "240", "keydown", "ctrl", "click", "3", "keyup",
                    "ctrl"},
                   desktop.environment());
    });
    const auto started = std::chrono::steady_clock::now();
    const auto sinceGesture = [&] {
        return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now() - started)
                                  .count()) +
               " ms";
    };
    std::optional<std::chrono::steady_clock::time_point> firstShown;
    // A window that gave up waiting for the editor's copy (about a second
    // without an answer) shows the previous verb until the word comes.
    bool wordThere = false;
    std::optional<bool> backWithoutTheWord;
    int frames = 0, away = 0, right = 0, wrong = 0, waiting = 0;
    std::string fault, lastWrong;
    while (std::chrono::steady_clock::now() - started < 10s &&
           (!firstShown || std::chrono::steady_clock::now() - *firstShown < 1500ms)) {
        if (!wordThere) {
            const unsigned long owner = desktop.probe().SelectionOwner("CLIPBOARD");
            wordThere = owner != 0 && owner != ownerBefore;
        }
        const Image top = windowTop();
        const Image framePane = pane(top);
        const bool ours = titleStrip(top).pixels == titleStrip(shown).pixels;
        const bool newVerb = framePane.pixels == pane(shown).pixels;
        const bool oldVerb = framePane.pixels == partir.pixels;
        if ((ours || newVerb || oldVerb) && !backWithoutTheWord) {
            backWithoutTheWord = !wordThere && std::chrono::steady_clock::now() - started > 900ms;
        }
        ++frames;
        if (ours && newVerb) {
            ++right;
            if (!firstShown) firstShown = std::chrono::steady_clock::now();
            continue;
        }
        if (oldVerb && ours && !firstShown && *backWithoutTheWord) {
            ++waiting;
            continue;
        }
        std::string what;
        if (oldVerb) {
            what = "the previous verb's conjugation";
        } else if (framePane.Count({0, 0, 0}) > framePane.width * framePane.height * 9 / 10) {
            what = "a black pane";
        } else if (ours || newVerb || firstShown) {
            what = "a window not wholly painted";
        } else {
            // Not on the screen yet, or mapped and not yet drawn: what lies
            // under the window, which its application may redraw meanwhile.
            ++away;
            continue;
        }
        ++wrong;
        lastWrong = sinceGesture();
        if (fault.empty()) {
            fault = what + " in frame " + std::to_string(frames) + ", " + lastWrong +
                    " after the gesture";
            desktop.Screenshot(std::string("stale-frame-") + (GetParam() ? "wm" : "bare"));
        }
    }
    gesture.join();
    const std::string figures =
        std::to_string(frames) + " frames: " + std::to_string(away) + " before the window, " +
        std::to_string(waiting) + " waiting for the word, " + std::to_string(right) + " right, " +
        std::to_string(wrong) + " wrong" +
        (fault.empty() ? "" : " (first: " + fault + "; last at " + lastWrong + ")");
    EXPECT_TRUE(firstShown.has_value()) << "the window never showed the captured word's verb";
    EXPECT_EQ(wrong, 0) << figures;
    std::cout << "figure: " << figures << "\n";
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindowManager, DesktopCapture, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Openbox")
                                               : std::string("NoWindowManager");
                         });

// A notification area that goes away while the program runs: from then on a
// second start is the way back, as if there had never been one.
TEST(DesktopNoTray, TrayHostGoneSecondStartBringsTheWindowBack) {
    VirtualDesktop desktop({.trayHost = false});
    ChildProcess& trayer =
        desktop.Start({"trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel",
                       "--width", "100", "--height", "24", "--transparent", "false"});
    ProgramUnderTest program(desktop);
    program.Start();
    ASSERT_TRUE(program.WaitForMainWindow());
    ASSERT_TRUE(WaitUntil([&] { return program.TrayIcon().has_value(); }))
        << desktop.probe().Describe();

    trayer.Stop();
    ASSERT_TRUE(WaitUntil([&] { return !program.TrayIcon().has_value(); }));
    program.Click(program.Inner(332, 8));  // "Minimiza"
    ASSERT_TRUE(program.WaitForMainWindow(false));
    ChildProcess& again = program.Start();
    EXPECT_EQ(again.WaitExit(5s), 0);
    EXPECT_TRUE(program.WaitForMainWindow()) << "no way back once the tray went";
}

// What the capture meets besides text in an editor: a clipboard that holds
// only a picture, a right CTRL held, and a terminal, where it must not send
// CTRL+C and beeps instead.
TEST(DesktopCaptureElsewhere, PictureOnTheClipboardRightCtrlAndATerminal) {
    VirtualDesktop desktop({.trayHost = true});
    ProgramUnderTest program(desktop);
    program.Start();
    ASSERT_TRUE(program.WaitForMainWindow());
    ASSERT_TRUE(WaitUntil([&] { return program.TrayIcon().has_value(); }));
    TurnCaptureOn(desktop, program);

    // On the bare screen nothing is copied: the capture waits for the clipboard.
    Gesture(desktop, {50, 700});
    ASSERT_TRUE(program.WaitForMainWindow());
    const Image waiting = program.Pane();
    desktop.SetClipboardImage();
    std::this_thread::sleep_for(1s);  // five ticks of the pick-up
    EXPECT_EQ(program.Pane().pixels, waiting.pixels) << "a picture was taken for a word";
    desktop.SetClipboardText("cantar");
    EXPECT_TRUE(WaitUntil([&] { return HasRed(program.Pane()); })) << "text after the picture";

    // With the right CTRL held, the capture's click reaches the application as
    // a plain click: xev reports the modifiers it arrives with.
    const auto events = desktop.folder() / "xev.txt";
    desktop.Start({"sh", "-c", "exec xev -geometry 200x100+0+300 >" + events.string()});
    ASSERT_TRUE(WaitUntil([&] {
        for (const WindowInfo& w : desktop.probe().Windows()) {
            if (w.viewable && w.title == "Event Tester") return true;
        }
        return false;
    }));
    Gesture(desktop, {100, 350}, "Control_R");
    std::string clicks;
    ASSERT_TRUE(WaitUntil([&] {
        std::ifstream in(events);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        const auto at = text.find("ButtonPress");
        if (at == std::string::npos) return false;
        clicks = text.substr(at, text.find("same_screen", at) - at);
        return true;
    })) << "the capture's click did not reach the window";
    EXPECT_NE(clicks.find(", button 1,"), std::string::npos) << clicks;
    EXPECT_NE(clicks.find("state 0x0,"), std::string::npos) << "not a plain click: " << clicks;

    // A terminal running a command: CTRL+C would end it.
    ChildProcess& terminal =
        desktop.Start({"xterm", "-geometry", "60x10+0+400", "-e", "sleep", "600"});
    ASSERT_TRUE(WaitUntil([&] { return !desktop.probe().Viewable("xterm").empty(); }));
    const int bells = desktop.probe().BellsRung();
    Gesture(desktop, {100, 450});
    EXPECT_TRUE(WaitUntil([&] { return desktop.probe().BellsRung() > bells; }, 3s)) << "no beep";
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(terminal.Running()) << "the terminal's command was interrupted";
}

}  // namespace
}  // namespace lusaflex::desktop_test
