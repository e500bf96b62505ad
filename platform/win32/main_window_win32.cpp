/*
 * Builds the main popup window from a form description, creates its child controls in layout
 * order, and turns native messages into calls on the event dispatcher. Show, Hide and deferred
 * state changes run through the input playback, so they take effect only after synthetic input
 * queued earlier has been played. Resizes are reported with an origin. programShows_ counts
 * ShowWindow calls the program made itself, and rescaling_ silences WM_SIZE while the window is
 * resized for a new DPI. Fonts are kept one per layout control and are rebuilt, with the controls
 * rescaled, on each DPI change.
 */
#include "platform/win32/main_window_win32.h"

#include <commctrl.h>

#include <stdexcept>

#include "platform/failure.h"
#include "platform/win32/layout_font.h"
#include "platform/win32/native_events.h"
#include "platform/win32/utf16.h"

namespace lusaflex::platform::win32 {
namespace {

// The class is registered with CS_OWNDC, so the DC fetched once into dc_ stays the window's own
// for its lifetime.
constexpr wchar_t kClassName[] = L"LusaflexMainWindow";
// Identifier of the timer a Timer control starts; its WM_TIMER calls Tick, and Close kills it.
constexpr UINT_PTR kCaptureTimer = 1;

}  // namespace

using ui::Origin;

// Example: a fixed frame with a title bar gives WS_POPUP | WS_CLIPCHILDREN | WS_DLGFRAME |
// WS_CAPTION | WS_SYSMENU.
DWORD FormStyle(const platform::FormLayout& layout) {
    DWORD style = WS_POPUP | WS_CLIPCHILDREN;
    style |= layout.frame == platform::FrameStyle::Sizable ? WS_THICKFRAME : WS_DLGFRAME;
    if (layout.titleBar) style |= WS_CAPTION | WS_SYSMENU;
    return style;
}

DWORD FormExStyle(const platform::FormLayout& layout) {
    // A tool window gets no taskbar button.
    return layout.taskbarButton ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW;
}

// The window is created at zero size, then measured again at its own monitor's DPI and sized from
// the layout. BuildControls must run before WireEvents, which dereferences the controls it makes.
MainWindowWin32::MainWindowWin32(const platform::FormLayout& layout, const std::string& title,
                                 ui::EventDispatcher& dispatcher, InputPlayback& playback,
                                 HICON icon)
    : layout_(layout),
      scale_(PixelScale::OfScreen()),
      dispatcher_(dispatcher),
      playback_(playback) {
    background_ = CreateSolidBrush(layout_.backColour);
    const wchar_t* cls = WindowClass(kClassName, background_, icon, CS_OWNDC);
    hwnd_ = CreateTargetWindow(*this, FormExStyle(layout_), cls, Widen(title).c_str(),
                               FormStyle(layout_), 0, 0, 0, 0, nullptr);
    if (!hwnd_) throw std::runtime_error("MainWindow: CreateWindowEx falhou");
    // Per-monitor aware, the window is sized at its own monitor's DPI.
    scale_ = PixelScale::OfWindow(hwnd_);
    const RECT outer = OuterRect();
    // During this resize OnSize still stores the client size but dispatches no Resize.
    rescaling_ = true;
    SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    rescaling_ = false;
    dc_ = GetDC(hwnd_);
    RECT client;
    GetClientRect(hwnd_, &client);
    clientSize_ = SIZE{client.right, client.bottom};
    BuildControls();
    WireEvents();
}

// The control objects go before the parent window is destroyed; the fonts and the brush go only
// after no window uses them.
MainWindowWin32::~MainWindowWin32() {
    pictures_.clear();
    searchEntry_.reset();
    scrollBar_.reset();
    if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
    for (HFONT font : fonts_) DeleteObject(font);
    DeleteObject(background_);
}

// A font is made for every layout control, drawn or not, so fonts_ stays index-aligned with
// layout_.controls, which OnDpiChanged relies on.
void MainWindowWin32::BuildControls() {
    std::vector<HWND> stacking;  // front to back
    for (const auto& control : layout_.controls) {
        HFONT font = CreateControlFont(layout_, control, scale_);
        fonts_.push_back(font);
        switch (control.kind) {
            case platform::ControlKind::PictureBox:
                pictures_.push_back(
                    std::make_unique<PictureBoxWin32>(hwnd_, control, scale_, font));
                stacking.push_back(pictures_.back()->hwnd());
                break;
            case platform::ControlKind::TextBox:
                searchEntry_ = std::make_unique<TextBoxWin32>(hwnd_, control, scale_, font);
                stacking.push_back(searchEntry_->hwnd());
                break;
            case platform::ControlKind::VScrollBar:
                scrollBar_ = std::make_unique<ScrollBarWin32>(hwnd_, control, scale_);
                stacking.push_back(scrollBar_->hwnd());
                break;
            case platform::ControlKind::Timer:
                SetTimer(hwnd_, kCaptureTimer, static_cast<UINT>(control.intervalMs), nullptr);
                break;
            case platform::ControlKind::InputHook:
            case platform::ControlKind::TrayIcon:
                break;  // companion controls draw nothing
        }
    }
    // Both are required because WireEvents and the focus and colour handling in OnMessage use
    // them.
    if (!searchEntry_ || !scrollBar_)
        throw std::runtime_error("MainWindow: searchEntry ou scrollBar ausente");
    AddToolTips(stacking);
    // Sending each to the bottom in front-to-back order leaves the last (the
    // result pane) behind everything.
    for (HWND child : stacking) {
        SetWindowPos(child, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void MainWindowWin32::AddToolTips(const std::vector<HWND>& controls) {
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&init);
    tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!tooltips_) return;  // the controls work without their tips
    // i counts drawn controls only, in layout order, which is the order BuildControls filled the
    // stacking list in, so each control pairs with its own window.
    std::size_t i = 0;
    for (const auto& control : layout_.controls) {
        const bool drawn = control.kind == platform::ControlKind::PictureBox ||
                           control.kind == platform::ControlKind::TextBox ||
                           control.kind == platform::ControlKind::VScrollBar;
        if (!drawn) continue;
        HWND child = controls.at(i++);
        // A control without a tip still uses up its window slot before it is skipped.
        if (control.toolTip.empty()) continue;
        // A list is used so that adding a text never moves the earlier ones the tooltip control
        // already points at.
        tipTexts_.push_back(Widen(control.toolTip));
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        // With TTF_IDISHWND the tool is the child window itself, and TTF_SUBCLASS lets the tooltip
        // see that child's mouse messages without any forwarding.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = hwnd_;
        tool.uId = reinterpret_cast<UINT_PTR>(child);
        tool.lpszText = tipTexts_.back().data();
        SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void MainWindowWin32::WireEvents() {
    for (const auto& control : layout_.controls) {
        if (control.kind != platform::ControlKind::PictureBox) continue;
        const std::optional<ui::Box> named = ui::BoxOfControl(control.name);
        // Picture boxes whose names map to no box get no handlers.
        if (!named) continue;
        const ui::Box box = *named;
        PictureBoxWin32& picture = Picture(control.name);
        // The handlers capture this; the destructor destroys the controls first, so the handlers
        // cannot outlive the window object.
        picture.onMouseMove = [this, box] { dispatcher_.PointerMoved(box); };
        picture.onMouseDown = [this, box](ui::MouseButton button, platform::Twips y) {
            dispatcher_.Pressed(box, button, y);
        };
        picture.onClick = [this, box] { dispatcher_.Clicked(box); };
    }
    searchEntry_->onKeyTyped = [this](char32_t typed) { return dispatcher_.KeyTyped(typed); };
    scrollBar_->onChange = [this](bool byProgram) {
        dispatcher_.ScrollChange(byProgram ? Origin::Program : Origin::Outside);
    };
    scrollBar_->onScroll = [this] { dispatcher_.Scroll(); };
}

// i counts picture boxes only, matching the order pictures_ was filled in; a name with no picture
// box throws.
PictureBoxWin32& MainWindowWin32::Picture(std::string_view name) {
    std::size_t i = 0;
    for (const auto& control : layout_.controls) {
        if (control.kind != platform::ControlKind::PictureBox) continue;
        if (control.name == name) return *pictures_.at(i);
        ++i;
    }
    throw std::runtime_error("MainWindow: não há " + std::string(name));
}

void MainWindowWin32::Show() {
    shown_ = true;
    playback_.WhenPlayed([this] {
        if (state_ == platform::kMinimized) {
            ShowAsProgram(SW_SHOWMINIMIZED);
        } else {
            // A minimised window must be restored, since SW_SHOW would leave it iconic.
            ShowAsProgram(IsIconic(hwnd_) ? SW_RESTORE : SW_SHOW);
            // Called from the tray or by a capture, the window would stay behind
            // the application in front, and the keys with it.
            SetForegroundWindow(hwnd_);
        }
        UpdateWindow(hwnd_);
    });
}

void MainWindowWin32::Hide() {
    shown_ = false;
    playback_.WhenPlayed([this] { ShowAsProgram(SW_HIDE); });
}

bool MainWindowWin32::Visible() const { return shown_; }

std::int16_t MainWindowWin32::WindowState() const { return state_; }

void MainWindowWin32::SetWindowState(std::int16_t state) {
    if (state == state_) return;
    const int command = state == platform::kMinimized   ? SW_MINIMIZE
                        : state == platform::kMaximized ? SW_MAXIMIZE
                                                        : SW_RESTORE;
    // The change is applied directly only when the window is shown and no input is pending;
    // ShowWindow then sends WM_SIZE, and OnSize reports that Resize as the program's.
    if (shown_ && playback_.Idle()) {
        ShowAsProgram(command);
        state_ = state;  // WM_SIZE has raised OnResize by now
        return;
    }
    // A hidden window keeps its state until shown; the change is still one.
    state_ = state;
    if (shown_) playback_.WhenPlayed([this, command] { ShowAsProgram(command); });
    // No WM_SIZE comes now, so the Resize is dispatched here. Example: maximising a hidden window
    // records kMaximized and reports the resize without touching the window.
    dispatcher_.Resize(Origin::Program);
}

RECT MainWindowWin32::OuterRect() const {
    // The layout's client size in twips becomes pixels at the current scale, and then the frame at
    // that DPI is added around it.
    RECT outer{0, 0, scale_.X(layout_.clientWidth), scale_.Y(layout_.clientHeight)};
    AdjustRectForDpi(outer, FormStyle(layout_), FormExStyle(layout_), scale_.DpiY());
    return outer;
}

RECT MainWindowWin32::WindowRect() const {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    return r;
}

void MainWindowWin32::ShowAsProgram(int command) {
    // ShowWindow sends WM_SIZE synchronously, so OnSize sees the count above zero; a counter
    // rather than a flag stays right if calls nest.
    ++programShows_;
    ShowWindow(hwnd_, command);
    --programShows_;
}

void MainWindowWin32::MoveTo(int x, int y) {
    SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

platform::Twips MainWindowWin32::Left() const { return scale_.TwipsX(WindowRect().left); }
// Only the left edge changes; the current top is read back so the vertical position is kept.
void MainWindowWin32::SetLeft(platform::Twips left) { MoveTo(scale_.X(left), WindowRect().top); }
platform::Twips MainWindowWin32::Top() const { return scale_.TwipsY(WindowRect().top); }
void MainWindowWin32::SetTop(platform::Twips top) { MoveTo(WindowRect().left, scale_.Y(top)); }

platform::Twips MainWindowWin32::Width() const {
    const RECT r = WindowRect();
    return scale_.TwipsX(r.right - r.left);
}

platform::Twips MainWindowWin32::Height() const {
    const RECT r = WindowRect();
    return scale_.TwipsY(r.bottom - r.top);
}

// clientSize_ is not updated while the window is minimised, so this keeps the last non-minimised
// height.
platform::Twips MainWindowWin32::ScaleHeight() const { return scale_.TwipsY(clientSize_.cy); }

void MainWindowWin32::SetMousePointer(std::int16_t pointer) {
    pointer_ = pointer;
    // The cursor changes at once; WM_SETCURSOR keeps the hourglass as the mouse moves.
    SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(
                                       pointer_ == platform::kHourglass ? IDC_WAIT : IDC_ARROW)));
}

void MainWindowWin32::PopupMenu(platform::Menu menu) {
    const platform::MenuLayout* found = nullptr;
    for (const auto& m : layout_.menus) {
        // The search does not stop at a match, so if two menus share an id the last one is used.
        if (m.id == menu) found = &m;
    }
    if (!found) throw platform::PlatformError("MainWindow: menu ausente");
    HMENU popup = CreatePopupMenu();
    for (std::size_t i = 0; i < found->items.size(); ++i) {
        // Command ids start at 1 because TrackPopupMenu with TPM_RETURNCMD returns 0 when nothing
        // is chosen; id 3 selects items[2].
        AppendMenuW(popup, MF_STRING, i + 1, Widen(found->items[i].caption).c_str());
    }
    POINT at;
    GetCursorPos(&at);
    // Without being the foreground window the menu would not close when the
    // user clicks elsewhere.
    SetForegroundWindow(hwnd_);
    const auto chosen = static_cast<std::size_t>(TrackPopupMenu(
        popup, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, at.x,
        at.y, 0, hwnd_, nullptr));
    // Posting an empty message gives the window one more message after the menu ends, the usual
    // partner of the SetForegroundWindow call above.
    PostMessageW(hwnd_, WM_NULL, 0, 0);
    DestroyMenu(popup);
    if (chosen == 0 || chosen > found->items.size()) return;
    const platform::MenuItemLayout& item = found->items[chosen - 1];
    // Items whose names map to no command are ignored.
    if (const auto command = ui::CommandOfItem(item.name)) dispatcher_.MenuCommandChosen(*command);
}

platform::WindowHandle MainWindowWin32::NativeHandle() const {
    return reinterpret_cast<platform::WindowHandle>(hwnd_);
}

void MainWindowWin32::OnSize(WPARAM kind, LPARAM size) {
    std::int16_t state = state_;
    // Other size kinds leave the state as it was.
    if (kind == SIZE_MINIMIZED) state = platform::kMinimized;
    if (kind == SIZE_RESTORED) state = platform::kNormal;
    if (kind == SIZE_MAXIMIZED) state = platform::kMaximized;
    const SIZE client{LOWORD(size), HIWORD(size)};
    const bool sizeChanged = client.cx != clientSize_.cx || client.cy != clientSize_.cy;
    // A minimised window reports a zero client area, which is not kept, so the restored size
    // survives.
    if (kind != SIZE_MINIMIZED) clientSize_ = client;
    if (rescaling_) return;
    // Example: restoring from minimised at the old size still changes the state, so a Resize is
    // dispatched.
    if (state == state_ && !sizeChanged) return;
    state_ = state;
    dispatcher_.Resize(programShows_ > 0 ? Origin::Program : Origin::Outside);
}

void MainWindowWin32::OnDpiChanged(int dpi, const RECT& suggested) {
    // The same DPI serves both axes.
    scale_ = PixelScale(dpi, dpi);
    rescaling_ = true;
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    rescaling_ = false;
    // The old fonts stay alive until every control has taken its new one; a control still holding
    // a deleted font would draw with an invalid handle.
    std::vector<HFONT> previous;
    previous.swap(fonts_);
    std::size_t picture = 0;
    for (const auto& control : layout_.controls) {
        HFONT font = CreateControlFont(layout_, control, scale_);
        fonts_.push_back(font);
        switch (control.kind) {
            case platform::ControlKind::PictureBox:
                // picture walks pictures_ in the same layout order BuildControls used.
                pictures_.at(picture++)->Rescale(font);
                break;
            case platform::ControlKind::TextBox:
                searchEntry_->Rescale(font);
                break;
            case platform::ControlKind::VScrollBar:
                scrollBar_->Rescale();
                break;
            default:
                break;
        }
    }
    for (HFONT font : previous) DeleteObject(font);
    // The whole window, children included, is erased and repainted at the new scale.
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void MainWindowWin32::Close(ui::CloseReason reason) {
    // The dispatcher decides whether to close; only then does the callback stop the timer and hide
    // the window, which is not destroyed here.
    dispatcher_.Close(reason, [this] {
        KillTimer(hwnd_, kCaptureTimer);
        shown_ = false;
        ShowAsProgram(SW_HIDE);
    });
}

LRESULT MainWindowWin32::OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_TIMER:
            if (wParam == kCaptureTimer) dispatcher_.Tick();
            return 0;
        case WM_VSCROLL:
            // These checks cover messages that arrive while the constructor is still building the
            // controls.
            if (scrollBar_ && reinterpret_cast<HWND>(lParam) == scrollBar_->hwnd()) {
                scrollBar_->HandleScroll(LOWORD(wParam));
            }
            return 0;
        case WM_CTLCOLOREDIT:
            if (searchEntry_ && reinterpret_cast<HWND>(lParam) == searchEntry_->hwnd()) {
                // The search entry's own colours and brush are returned; other edit controls fall
                // to the default handling.
                return searchEntry_->Colours(reinterpret_cast<HDC>(wParam));
            }
            break;
        case WM_SIZE:
            OnSize(wParam, lParam);
            return 0;
        case WM_DPICHANGED:
            OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        // An activation while minimised (HIWORD nonzero) leaves the focus alone.
        case WM_ACTIVATE:
            // Left to itself the frame would take the keys, as a window without
            // controls does; the user types a word at once instead.
            if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0 && searchEntry_) {
                ::SetFocus(searchEntry_->hwnd());
            }
            return 0;
        case WM_SETFOCUS:
            if (searchEntry_) ::SetFocus(searchEntry_->hwnd());
            return 0;
        case WM_SETCURSOR:
            if (pointer_ == platform::kHourglass) {
                SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)));
                // TRUE stops the default handling from restoring the class cursor.
                return TRUE;
            }
            break;
        case WM_CLOSE:
        case WM_ENDSESSION:
            // A WM_ENDSESSION saying the session goes on yields no reason; either way, returning 0
            // keeps the default handling from destroying the window.
            if (const auto reason = CloseReasonOf(msg, wParam)) Close(*reason);
            return 0;
        case WM_QUERYENDSESSION:
            // TRUE lets the session end without objection.
            return TRUE;
        default:
            break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace lusaflex::platform::win32
