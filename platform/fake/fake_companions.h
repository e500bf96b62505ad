#pragma once
// Recording companion controls: the capture's trigger and word source, the
// input hook and the tray icon.
#include "platform/capture_trigger.h"
#include "platform/fake/call_log.h"
#include "platform/input_hook.h"
#include "platform/tray_icon.h"
#include "platform/word_source.h"

namespace lusaflex::platform::fake {

// The capture gesture as a hook reports it: a right press with CTRL held.
inline constexpr InputPress kCaptureGesture{Pressed::RightButton,
                                            Held::Control | Held::RightButton};

class FakeInputHook : public InputHook, public Recorder {
  public:
    explicit FakeInputHook(CallLog& log) : Recorder(log, "inputHook") {}

    void StartHook() override;
    void StopHook() override;
    void TakeEvent() override;

    bool running = false;
};

// "captureTrigger.Start", "captureTrigger.Stop", "captureTrigger.AddBinding";
// Start answers startResult, AddBinding addBindingResult.
class FakeCaptureTrigger : public CaptureTrigger, public Recorder {
  public:
    explicit FakeCaptureTrigger(CallLog& log) : Recorder(log, "captureTrigger") {}

    TriggerStart Start() override;
    void Stop() override;
    bool AddBinding() override;

    bool running = false;
    TriggerStart startResult = TriggerStart::Listening;
    bool addBindingResult = true;
};

// "wordSource.BeginFetch", "wordSource.Text". A source that types waits for
// the application by default, one that reads the selection for the window;
// its word is `text`.
class FakeWordSource : public WordSource, public Recorder {
  public:
    explicit FakeWordSource(CallLog& log, bool typesIntoApplication = true)
        : Recorder(log, "wordSource"),
          typesIntoApplication(typesIntoApplication),
          fetchStart(typesIntoApplication ? FetchStart::AwaitingApplication
                                          : FetchStart::AwaitingWindow) {}

    FetchStart BeginFetch() override;
    std::string Text() override;
    bool TypesIntoApplication() const override { return typesIntoApplication; }

    std::string text;
    bool typesIntoApplication;
    FetchStart fetchStart;
};

class FakeTrayIcon : public TrayIcon, public Recorder {
  public:
    explicit FakeTrayIcon(CallLog& log) : Recorder(log, "trayIcon") {}

    void SetIconFile(const std::string& path) override;
    void SetIconTip(std::string_view tip) override;
    void ShowTrayIcon() override;
    void RemoveTrayIcon() override;

    std::string iconFile, iconTip;
    bool shown = false;  // one icon at most, however often it is shown
};

}  // namespace lusaflex::platform::fake
