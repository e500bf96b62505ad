#pragma once
// The search entry: a single-line edit control whose typed characters are
// offered to a handler first, which says whether the entry takes each.
#include "platform/win32/win32_api.h"

#include <cstdint>
#include <functional>

#include "platform/layout.h"
#include "platform/text_box.h"
#include "platform/win32/pixel_scale.h"

namespace lusaflex::platform::win32 {

class TextBoxWin32 final : public platform::TextBox {
  public:
    TextBoxWin32(HWND parent, const platform::ControlLayout& layout, const PixelScale& scale,
                 HFONT font);
    ~TextBoxWin32() override;
    TextBoxWin32(const TextBoxWin32&) = delete;
    TextBoxWin32& operator=(const TextBoxWin32&) = delete;

    // Returns whether the entry takes the typed key.
    std::function<bool(char32_t typed)> onKeyTyped;

    HWND hwnd() const { return hwnd_; }
    // After the scale changed: placed and sized again, in font (borrowed).
    void Rescale(HFONT font);
    // The colours of WM_CTLCOLOREDIT for this box.
    LRESULT Colours(HDC dc) const;

    std::string Text() const override;
    void SetText(std::string_view text) override;
    void SetFocus() override;

  private:
    static LRESULT CALLBACK Subclass(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    TwipsRect place_;
    const PixelScale& scale_;
    HWND hwnd_ = nullptr;
    WNDPROC editProc_ = nullptr;
    HBRUSH background_ = nullptr;
    COLORREF backColour_;
    COLORREF textColour_;
};

}  // namespace lusaflex::platform::win32
