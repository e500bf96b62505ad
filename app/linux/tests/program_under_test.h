#pragma once
// The desktop program installed into a test's own folder, with the shipped
// dictionary when the build made one, else a small one built from the
// fixture (or always from a fixture the test names), and started on the
// test's desktop.
#include <filesystem>
#include <optional>

#include "virtual_desktop.h"

namespace lusaflex::desktop_test {

// Sizes at 96 DPI (15 twips a pixel): the frame and the inner area of the
// main window, and the controls the tests point at, in inner-area pixels.
inline constexpr int kFrame = 3;
inline constexpr int kWindowWidth = 346;   // (5100 + 2 x 45) / 15
inline constexpr int kWindowHeight = 179;  // (2595 + 2 x 45) / 15
inline constexpr int kPaneLeft = 0, kPaneTop = 17, kPaneWidth = 327, kPaneHeight = 135;
inline constexpr int kShadeColumn = 325;  // right of every printed line, left of the scroll bar

struct Point {
    int x, y;
};

// The program and its dictionary in a folder of their own (see ProgramUnderTest).
void InstallProgram(const std::filesystem::path& folder, const std::filesystem::path& fixture = {});

class ProgramUnderTest {
  public:
    // fixture: a dictionary source (lusaflex-dict build's format) to build the
    // program's dictionary from, whatever the stage holds.
    explicit ProgramUnderTest(VirtualDesktop& desktop, const std::filesystem::path& fixture = {});

    // Starts the program, with these arguments.
    ChildProcess& Start(const std::vector<std::string>& arguments = {});
    const std::filesystem::path& folder() const { return folder_; }

    // The main window when it is on the screen.
    std::optional<WindowInfo> MainWindow();
    // The icon in the tray host.
    std::optional<WindowInfo> TrayIcon();
    bool WaitForMainWindow(bool shown = true);
    // A point of the inner area, on the screen.
    Point Inner(int x, int y);
    // The visible part of the result pane (below the title strip, above the entry).
    Image Pane();
    void Click(Point at, int button = 1);
    void OpenTrayMenu();
    // Chooses the n-th entry (from 1) of the popup menu on the screen.
    void ChooseMenuEntry(int n);

  private:
    VirtualDesktop& desktop_;
    std::filesystem::path folder_;
};

bool IsBandColour(const Rgb& colour);
// The dark green of the line that names a form's other verbs.
inline constexpr Rgb kOtherVerbsGreen{0, 128, 0};
// The purple of the form line and of the form met, marked in its tense's line.
inline constexpr Rgb kFormPurple{128, 0, 128};

// Rows that hold black, red, blue, dark green or purple text, grouped into lines: the
// first and last row of each line and which colours it holds.
struct TextLine {
    int first, last;
    bool black, red, blue;
    bool green = false;
    bool purple = false;
};
std::vector<TextLine> TextLines(const Image& pane);

}  // namespace lusaflex::desktop_test
