#pragma once
// Recording companion controls: the input hook and the tray icon.
#include "platform/fake/call_log.h"
#include "platform/input_hook.h"
#include "platform/tray_icon.h"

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
