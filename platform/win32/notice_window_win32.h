#pragma once
// The start-up notice (NoticeWindow): a bare strip centred on the screen, sized
// at the DPI of that screen's monitor. What is printed is painted at once,
// since start-up runs no message loop meanwhile.
#include <memory>
#include <string>

#include "platform/form.h"
#include "platform/layout.h"
#include "platform/win32/canvas.h"
#include "platform/win32/window_class.h"

namespace lusaflex::platform::win32 {

class NoticeWindowWin32 final : public platform::NoticeWindow, private MessageTarget {
  public:
    NoticeWindowWin32(const platform::FormLayout& layout, const std::string& title);
    ~NoticeWindowWin32() override;
    NoticeWindowWin32(const NoticeWindowWin32&) = delete;
    NoticeWindowWin32& operator=(const NoticeWindowWin32&) = delete;

    void Show() override;
    void Print(std::string_view text) override;
    void Unload() override;

    HWND hwnd() const { return hwnd_; }

  private:
    LRESULT OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Settle();

    const platform::FormLayout& layout_;
    std::wstring title_;
    PixelScale scale_;  // the canvas reads it by reference
    HFONT font_ = nullptr;
    std::unique_ptr<Canvas> canvas_;
    platform::PrintCursor cursor_;
    HWND hwnd_ = nullptr;
};

}  // namespace lusaflex::platform::win32
