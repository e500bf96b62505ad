#pragma once
// Recording synthetic input, in the shared order: "Input.KeyDown(Control)",
// "Input.KeyUp(CopyLetter)", "Input.ClickLeftButton".
#include "platform/fake/call_log.h"
#include "platform/synthetic_input.h"

namespace lusaflex::platform::fake {

class FakeSyntheticInput : public SyntheticInput, public Recorder {
  public:
    explicit FakeSyntheticInput(CallLog& log) : Recorder(log, "Input") {}

    void KeyDown(Key key) override;
    void KeyUp(Key key) override;
    void ClickLeftButton() override;
};

}  // namespace lusaflex::platform::fake
