#include "platform/win32/text_box_win32.h"

#include "platform/failure.h"
#include "platform/win32/native_events.h"
#include "platform/win32/utf16.h"

namespace lusaflex::platform::win32 {
namespace {

constexpr wchar_t kProp[] = L"LusaflexTextBox";

}  // namespace

TextBoxWin32::TextBoxWin32(HWND parent, const platform::ControlLayout& layout,
                           const PixelScale& scale, HFONT font)
    : place_{layout.left, layout.top, layout.width, layout.height},
      scale_(scale),
      backColour_(layout.backColour ? *layout.backColour : GetSysColor(COLOR_WINDOW)),
      textColour_(layout.foreColour ? *layout.foreColour : GetSysColor(COLOR_WINDOWTEXT)) {
    background_ = CreateSolidBrush(backColour_);
    hwnd_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | ES_AUTOHSCROLL,
                            scale.X(layout.left), scale.Y(layout.top), scale.X(layout.width),
                            scale.Y(layout.height), parent, nullptr, GetModuleHandleW(nullptr),
                            nullptr);
    if (font) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetPropW(hwnd_, kProp, this);
    editProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Subclass)));
}

TextBoxWin32::~TextBoxWin32() {
    if (hwnd_) {
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProc_));
        RemovePropW(hwnd_, kProp);
        DestroyWindow(hwnd_);
    }
    DeleteObject(background_);
}

void TextBoxWin32::Rescale(HFONT font) {
    PlaceAt(hwnd_, place_, scale_);
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

LRESULT TextBoxWin32::Colours(HDC dc) const {
    SetTextColor(dc, textColour_);
    SetBkColor(dc, backColour_);
    return reinterpret_cast<LRESULT>(background_);
}

LRESULT CALLBACK TextBoxWin32::Subclass(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<TextBoxWin32*>(GetPropW(hwnd, kProp));
    if (!self) return DefWindowProcW(hwnd, msg, wParam, lParam);
    if (msg == WM_CHAR && self->onKeyTyped && !self->onKeyTyped(KeyTypedBy(wParam))) return 0;
    return CallWindowProcW(self->editProc_, hwnd, msg, wParam, lParam);
}

std::string TextBoxWin32::Text() const {
    const int length = GetWindowTextLengthW(hwnd_);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(hwnd_, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return Narrow(text);
}

void TextBoxWin32::SetText(std::string_view text) { SetWindowTextW(hwnd_, Widen(text).c_str()); }

void TextBoxWin32::SetFocus() {
    if (!IsWindowVisible(hwnd_)) throw platform::PlatformError("searchEntry: a janela está oculta");
    ::SetFocus(hwnd_);
}

}  // namespace lusaflex::platform::win32
