#pragma once
// The system's services on Win32: clipboard, time of day, screen, message
// box and beep, the program's own directory and single instance.
#include "platform/win32/win32_api.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/screen.h"
#include "platform/win32/clipboard_listener.h"
#include "platform/win32/pixel_scale.h"

namespace lusaflex::platform::win32 {

// CF_UNICODETEXT. Another program may hold the clipboard for a moment: the
// open is retried briefly before the call fails.
class ClipboardWin32 final : public platform::Clipboard {
  public:
    explicit ClipboardWin32(std::function<HWND()> owner) : owner_(std::move(owner)) {}
    void Clear() override;
    void OnChange(std::function<void()> changed) override;
    std::string GetText() override;
    // Windows keeps no primary selection.
    bool HasSelection() const override { return false; }
    std::string GetSelectionText() override { return {}; }

  private:
    void Open();
    std::function<HWND()> owner_;
    // Made on the first wish to listen.
    std::unique_ptr<ClipboardListener> listener_;
};

class ClockWin32 final : public platform::Clock {
  public:
    float SecondsSinceMidnight() override;
    void Rest(float seconds) override;
};

class ScreenWin32 final : public platform::Screen {
  public:
    explicit ScreenWin32(const PixelScale& scale) : scale_(scale) {}
    platform::Twips Width() const override;
    platform::Twips Height() const override;
    std::int32_t ColourDepth() const override;

  private:
    const PixelScale& scale_;
};

class DialogsWin32 final : public platform::Dialogs {
  public:
    explicit DialogsWin32(std::function<HWND()> owner) : owner_(std::move(owner)) {}
    std::int16_t MsgBox(std::string_view prompt, std::int16_t buttons,
                        std::string_view title) override;
    void Beep() override;

  private:
    std::function<HWND()> owner_;
};

// Single instance through a named mutex taken at construction, so that the
// answer is about instances running when this one started.
class ApplicationWin32 final : public platform::Application {
  public:
    ApplicationWin32();
    ~ApplicationWin32() override;
    bool PrevInstance() const override { return prevInstance_; }
    void ChangeDirectory(const std::string& dir) override;
    void DoEvents() override;
    void End() override;

  private:
    HANDLE mutex_ = nullptr;
    bool prevInstance_ = false;
};

// The directory holding the program file, as UTF-16, without a trailing "\".
std::wstring ProgramDirectory();
// The program's command line as UTF-8 arguments, the program's name left out.
std::vector<std::string> CommandLineArguments();

}  // namespace lusaflex::platform::win32
