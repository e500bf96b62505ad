#pragma once
// A recording window manager: "WindowManager.KeepOnTop(<handle>)",
// "WindowManager.BeginDrag(<handle>)" and "WindowManager.WindowClassUnderPointer",
// which answers windowClass.
#include <string>

#include "platform/fake/call_log.h"
#include "platform/window_manager.h"

namespace lusaflex::platform::fake {

class FakeWindowManager : public WindowManager, public Recorder {
  public:
    explicit FakeWindowManager(CallLog& log) : Recorder(log, "WindowManager") {}

    void KeepOnTop(const Form& window) override;
    void BeginDrag(const Form& window) override;
    std::string WindowClassUnderPointer() override;

    std::string windowClass = "Notepad";
};

}  // namespace lusaflex::platform::fake
