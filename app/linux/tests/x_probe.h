#pragma once
// What the X server shows: windows, their places and states, and pixels.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace lusaflex::desktop_test {

struct WindowInfo {
    unsigned long id = 0;
    unsigned long parent = 0;
    std::string resName;
    std::string title;
    int x = 0, y = 0;  // on the screen
    int width = 0, height = 0;
    bool viewable = false;
    bool overrideRedirect = false;
    bool topLevel = false;  // a child of the root window
};

struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A grabbed rectangle of the screen.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
    Rgb At(int x, int y) const {
        const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                static_cast<int>(p & 0xFF)};
    }
    bool RowsEqual(int row, const Image& other, int otherRow) const;
    int Count(const Rgb& colour) const;
};

class XProbe {
  public:
    explicit XProbe(const std::string& display);
    ~XProbe();
    XProbe(const XProbe&) = delete;
    XProbe& operator=(const XProbe&) = delete;

    // Every window of the screen, parents before children.
    std::vector<WindowInfo> Windows();
    // The viewable windows whose WM_CLASS name is resName.
    std::vector<WindowInfo> Viewable(const std::string& resName);
    // Viewable override-redirect windows (popup menus, tooltips).
    std::vector<WindowInfo> Popups();
    std::vector<std::string> NetWmState(unsigned long window);
    // Whether one known window is on the screen: one round trip, no walk of the tree.
    bool Shown(unsigned long window);
    // One line per window, for the message of a failed check.
    std::string Describe();
    Image Grab(int x, int y, int width, int height);
    // A rectangle of one window's own content: where windows are not drawn
    // into the root window (XWayland), the way to see them.
    Image GrabWindow(unsigned long window, int x, int y, int width, int height);
    int ScreenWidth() const;
    int ScreenHeight() const;
    // How many times the X bell has rung since this probe opened the display.
    int BellsRung();
    // The window that owns a selection ("CLIPBOARD", "PRIMARY"), 0 for none.
    unsigned long SelectionOwner(const std::string& selection);

  private:
    void Walk(unsigned long window, unsigned long parent, std::vector<WindowInfo>& out);
    _XDisplay* display_;
    int xkbEvent_ = -1;
    int bells_ = 0;
};

}  // namespace lusaflex::desktop_test
