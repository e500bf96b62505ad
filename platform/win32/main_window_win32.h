#pragma once
// The main window (MainWindow) built from its form description: a popup with a
// thin fixed frame, no caption and no taskbar button, its picture boxes, the
// search entry and the scroll bar as child windows stacked as described, the
// 200 ms timer, and the popup menus. Native events go to the event dispatcher.
// What it shows, hides or brings forward waits for the synthetic input sent
// before. Whenever it is activated, the keys go to the search entry. Every
// size is taken at the DPI of the monitor the window is on, and taken again
// when that DPI changes (WM_DPICHANGED).
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "platform/layout.h"
#include "platform/win32/input_playback.h"
#include "platform/win32/picture_box_win32.h"
#include "platform/win32/scroll_bar_win32.h"
#include "platform/win32/text_box_win32.h"
#include "platform/win32/window_class.h"
#include "ui/event_dispatcher.h"

namespace lusaflex::platform::win32 {

// Window styles for a form description (exposed for the notice window).
DWORD FormStyle(const platform::FormLayout& layout);
DWORD FormExStyle(const platform::FormLayout& layout);

class MainWindowWin32 final : public platform::Form, private MessageTarget {
  public:
    // title: the window text, shown by task lists only (there is no caption).
    MainWindowWin32(const platform::FormLayout& layout, const std::string& title,
                    ui::EventDispatcher& dispatcher, InputPlayback& playback, HICON icon);
    ~MainWindowWin32() override;
    MainWindowWin32(const MainWindowWin32&) = delete;
    MainWindowWin32& operator=(const MainWindowWin32&) = delete;

    PictureBoxWin32& Picture(std::string_view name);
    TextBoxWin32& searchEntry() { return *searchEntry_; }
    ScrollBarWin32& scrollBar() { return *scrollBar_; }
    HWND hwnd() const { return hwnd_; }
    // The scale of the monitor the window is on now.
    const PixelScale& scale() const { return scale_; }

    void Show() override;
    void Hide() override;
    bool Visible() const;
    std::int16_t WindowState() const override;
    void SetWindowState(std::int16_t state) override;
    platform::Twips Left() const;
    void SetLeft(platform::Twips left) override;
    platform::Twips Top() const override;
    void SetTop(platform::Twips top) override;
    platform::Twips Width() const override;
    platform::Twips Height() const override;
    platform::Twips ScaleHeight() const override;
    void SetMousePointer(std::int16_t pointer) override;
    void PopupMenu(platform::Menu menu) override;
    platform::WindowHandle NativeHandle() const override;

  private:
    LRESULT OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void BuildControls();
    // controls: the drawn controls' windows, in the layout's order.
    void AddToolTips(const std::vector<HWND>& controls);
    void WireEvents();
    // ShowWindow for a change the program asked for: the resize it sends is
    // one the program set off.
    void ShowAsProgram(int command);
    void MoveTo(int x, int y);
    // The window around the layout's client area, at the scale.
    RECT OuterRect() const;
    RECT WindowRect() const;
    void OnSize(WPARAM kind, LPARAM size);
    // A new DPI: the window takes the rectangle Windows suggests, and its
    // fonts and controls are made again at the new scale.
    void OnDpiChanged(int dpi, const RECT& suggested);
    void Close(ui::CloseReason reason);

    const platform::FormLayout& layout_;
    PixelScale scale_;  // the controls read it by reference
    ui::EventDispatcher& dispatcher_;
    InputPlayback& playback_;
    HWND hwnd_ = nullptr;
    HDC dc_ = nullptr;
    HBRUSH background_ = nullptr;
    std::vector<HFONT> fonts_;  // one for each control of the layout, in its order
    HWND tooltips_ = nullptr;
    std::list<std::wstring> tipTexts_;  // the tips point into these
    std::vector<std::unique_ptr<PictureBoxWin32>> pictures_;
    std::unique_ptr<TextBoxWin32> searchEntry_;
    std::unique_ptr<ScrollBarWin32> scrollBar_;
    std::int16_t state_ = platform::kNormal;
    bool shown_ = false;  // as the program last asked, even while that waits
    SIZE clientSize_{};
    std::int16_t pointer_ = platform::kDefaultPointer;
    int programShows_ = 0;    // ShowAsProgram calls running
    bool rescaling_ = false;  // the same size in twips: no resize for the program
};

}  // namespace lusaflex::platform::win32
