#pragma once
// Recording system services: clipboard, clock, screen, application, message
// box and beep, document launcher.
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/fake/call_log.h"
#include "platform/launcher.h"
#include "platform/screen.h"

namespace lusaflex::platform::fake {

// Holds text, or nothing (empty: no text, or only non-text data).
class FakeClipboard : public Clipboard, public Recorder {
  public:
    explicit FakeClipboard(CallLog& log) : Recorder(log, "Clipboard") {}

    void Clear() override;
    // Not logged.
    void OnChange(std::function<void()> changed) override { onChange = std::move(changed); }
    std::string GetText() override;
    bool HasSelection() const override { return hasSelection; }
    std::string GetSelectionText() override;

    // Another program puts text on the clipboard.
    void PutText(std::string newText);
    // The system's word of a change, as it comes later for our own Clear.
    void NotifyChange();

    std::function<void()> onChange;
    std::string text;
    bool hasSelection = false;
    std::string selection;
};

// Gives the programmed readings in order, then keeps advancing by step from
// the last one, wrapping at midnight. Each reading is logged as "Clock.Read".
class FakeClock : public Clock, public Recorder {
  public:
    explicit FakeClock(CallLog& log) : Recorder(log, "Clock") {}

    float SecondsSinceMidnight() override;
    void Rest(float seconds) override;

    std::deque<float> readings;
    float last = 43200.0f;
    float step = 0.05f;
};

class FakeScreen : public Screen, public Recorder {
  public:
    explicit FakeScreen(CallLog& log) : Recorder(log, "Screen") {}

    Twips Width() const override;
    Twips Height() const override;
    // Logged as "Screen.ColourDepth".
    std::int32_t ColourDepth() const override;

    Twips width = 15360, height = 11520;  // 1024 x 768 at 15 twips per pixel
    std::int32_t colourDepth = 32;
};

class FakeApplication : public Application, public Recorder {
  public:
    explicit FakeApplication(CallLog& log) : Recorder(log, "App") {}

    bool PrevInstance() const override;
    void ChangeDirectory(const std::string& dir) override;
    void DoEvents() override;
    void End() override;

    bool prevInstance = false;
    bool ended = false;
};

// The message box answers from `answers` in order, then `defaultAnswer`.
class FakeDialogs : public Dialogs, public Recorder {
  public:
    struct Box {
        std::string prompt;
        std::int16_t buttons;
        std::string title;
    };
    explicit FakeDialogs(CallLog& log) : Recorder(log, "Dialogs") {}

    std::int16_t MsgBox(std::string_view prompt, std::int16_t buttons,
                        std::string_view title) override;
    void Beep() override;

    std::deque<std::int16_t> answers;
    std::int16_t defaultAnswer = vbNo;
    std::vector<Box> boxes;
};

class FakeLauncher : public Launcher, public Recorder {
  public:
    explicit FakeLauncher(CallLog& log) : Recorder(log, "Launcher") {}

    // Logged as "Launcher.OpenDocument(<file>)" and "Launcher.CreateDesktopShortcut(<name>)".
    void OpenDocument(std::string_view fileName) override;
    bool CreateDesktopShortcut(std::string_view name) override;
};

}  // namespace lusaflex::platform::fake
