#pragma once
// Recording MainWindow and NoticeWindow. The form starts as designed: hidden, normal,
// 5100 x 2595 inside a 45-twip frame.
#include <functional>

#include "platform/fake/call_log.h"
#include "platform/form.h"

namespace lusaflex::platform::fake {

class FakeForm : public Form, public Recorder {
  public:
    explicit FakeForm(CallLog& log, std::string name = "MainWindow")
        : Recorder(log, std::move(name)) {}

    void Show() override;
    void Hide() override;
    bool Visible() const;
    std::int16_t WindowState() const override;
    // Logged as "MainWindow.WindowState=<n>"; raises onResize like the real window.
    void SetWindowState(std::int16_t state) override;
    Twips Left() const;
    void SetLeft(Twips value) override;
    Twips Top() const override;
    void SetTop(Twips value) override;
    Twips Width() const override;
    Twips Height() const override;
    Twips ScaleHeight() const override;
    void SetMousePointer(std::int16_t pointer) override;
    // Logged as "MainWindow.PopupMenu(menuButtonMenu)"; onPopup plays the user's choice.
    void PopupMenu(Menu menu) override;
    WindowHandle NativeHandle() const override;

    bool visible = false;
    std::int16_t windowState = kNormal;
    Twips left = 0, top = 0;
    Twips width = 5190, height = 2685, scaleHeight = 2595;
    std::int16_t mousePointer = kDefaultPointer;
    WindowHandle handle = 0x1234;
    std::function<void()> onResize;
    std::function<void(Menu)> onPopup;
};

class FakeNoticeWindow : public NoticeWindow, public Recorder {
  public:
    explicit FakeNoticeWindow(CallLog& log) : Recorder(log, "NoticeWindow") {}

    void Show() override;
    void Print(std::string_view text) override;
    void Unload() override;

    bool shown = false;
};

}  // namespace lusaflex::platform::fake
