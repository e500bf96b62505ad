/*
 * Installs the program into a test's desktop folder, then drives and reads it through that
 * desktop. It starts the program, finds its main window and tray icon among the windows named
 * lusaflex, turns inner-area offsets into screen points, and sends clicks and keys through
 * xdotool. The constructor runs InstallProgram, so the folder is ready before Start. TextLines
 * scans a captured pane row by row and joins consecutive coloured rows into lines, keeping only
 * whether the previous row held text.
 */
#include "program_under_test.h"

#include <stdexcept>
#include <string>

namespace lusaflex::desktop_test {
namespace fs = std::filesystem;

namespace {
constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255};
constexpr Rgb kGreen = kOtherVerbsGreen;
}  // namespace

void InstallProgram(const fs::path& folder, const fs::path& fixture) {
    const fs::path stage = LUSAFLEX_STAGE_DIR;
    fs::create_directories(folder);
    // copy_file throws when the target exists, so the folder must not already hold the program.
    fs::copy_file(stage / "lusaflex", folder / "lusaflex");
    for (const char* extra : {"ZEV.ico", "lsfhelp.htm", "lsfhelp.txt"}) {
        if (fs::exists(stage / extra)) fs::copy_file(stage / extra, folder / extra);
    }
    // With no fixture named, the shipped dictionary is linked from the stage when both pldef and
    // lsfbase are there; otherwise one is built from the fixture, or from the default fixture.
    if (fixture.empty() && fs::exists(stage / "pldef") && fs::exists(stage / "lsfbase")) {
        for (const char* file : {"pldef", "lsfbase", "ploutros"}) {
            if (fs::exists(stage / file)) fs::create_symlink(stage / file, folder / file);
        }
    } else {
        int status = 0;
        const fs::path source = fixture.empty() ? fs::path(LUSAFLEX_DICT_FIXTURE) : fixture;
        RunCommand({(stage / "lusaflex-dict").string(), "build", source.string(), folder.string()},
                   {}, &status);
        if (status != 0) throw std::runtime_error("lusaflex-dict build failed");
    }
}

ProgramUnderTest::ProgramUnderTest(VirtualDesktop& desktop, const fs::path& fixture)
    : desktop_(desktop), folder_(desktop.folder() / "program") {
    InstallProgram(folder_, fixture);
}

ChildProcess& ProgramUnderTest::Start(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{(folder_ / "lusaflex").string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return desktop_.Start(argv);
}

std::optional<WindowInfo> ProgramUnderTest::MainWindow() {
    for (const WindowInfo& w : desktop_.probe().Viewable("lusaflex")) {
        // The exact outer size and the lack of override-redirect tell the main window from menus
        // and other windows of the same name; the first match in the walk's order wins.
        if (w.width == kWindowWidth && w.height == kWindowHeight && !w.overrideRedirect) return w;
    }
    return std::nullopt;
}

std::optional<WindowInfo> ProgramUnderTest::TrayIcon() {
    // The icon is a small window of ours embedded in the tray host's panel.
    for (const WindowInfo& w : desktop_.probe().Viewable("lusaflex")) {
        if (!w.topLevel && w.width <= 64 && w.height <= 64 && w.width > 2) return w;
    }
    return std::nullopt;
}

bool ProgramUnderTest::WaitForMainWindow(bool shown) {
    // With shown false this waits for the window to go; either way it gives up after WaitUntil's
    // default 10 s.
    return WaitUntil([&] { return MainWindow().has_value() == shown; });
}

Point ProgramUnderTest::Inner(int x, int y) {
    const auto window = MainWindow();
    if (!window) throw std::runtime_error("the main window is not on the screen");
    // For a window at (100, 50), Inner(0, 17) gives (103, 70).
    return {window->x + kFrame + x, window->y + kFrame + y};
}

Image ProgramUnderTest::Pane() {
    const Point origin = Inner(kPaneLeft, kPaneTop);
    return desktop_.probe().Grab(origin.x, origin.y, kPaneWidth, kPaneHeight);
}

void ProgramUnderTest::Click(Point at, int button) {
    desktop_.Xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y)});
    desktop_.Xdotool({"click", std::to_string(button)});
}

void ProgramUnderTest::OpenTrayMenu() {
    const auto icon = TrayIcon();
    if (!icon) throw std::runtime_error("no tray icon");
    // Button 3, the right button, is pressed at the icon's centre.
    Click({icon->x + icon->width / 2, icon->y + icon->height / 2}, 3);
    if (!WaitUntil([&] { return !desktop_.probe().Popups().empty(); })) {
        throw std::runtime_error("the tray menu did not open");
    }
}

void ProgramUnderTest::ChooseMenuEntry(int n) {
    std::vector<std::string> keys{"key", "--delay", "40"};
    // For n = 2 the keys are Down Down Return, 40 ms apart.
    for (int i = 0; i < n; ++i) keys.push_back("Down");
    keys.push_back("Return");
    desktop_.Xdotool(keys);
}

bool IsBandColour(const Rgb& c) {
    // Accepts 45 shades, from (255, 255, 255) at k = 0 to (167, 167, 79) at k = 44, with blue
    // falling twice as fast as red and green.
    for (int k = 0; k < 45; ++k) {
        if (c == Rgb{255 - 2 * k, 255 - 2 * k, 255 - 4 * k}) return true;
    }
    return false;
}

std::vector<TextLine> TextLines(const Image& pane) {
    std::vector<TextLine> lines;
    bool inLine = false;
    for (int y = 0; y < pane.height; ++y) {
        bool black = false, red = false, blue = false, green = false, purple = false;
        for (int x = 0; x < pane.width; ++x) {
            const Rgb c = pane.At(x, y);
            black |= c == kBlack;
            red |= c == kRed;
            blue |= c == kBlue;
            green |= c == kGreen;
            purple |= c == kFormPurple;
        }
        // Rows 3 to 5 holding black and row 7 holding red give two lines, {3, 5, black} and {7, 7,
        // red}, because the empty row 6 ends the first.
        if (black || red || blue || green || purple) {
            if (!inLine) lines.push_back({y, y, false, false, false, false, false});
            inLine = true;
            TextLine& line = lines.back();
            line.last = y;
            line.black |= black;
            line.red |= red;
            line.blue |= blue;
            line.green |= green;
            line.purple |= purple;
        } else {
            inLine = false;
        }
    }
    return lines;
}

}  // namespace lusaflex::desktop_test
