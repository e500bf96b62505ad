#pragma once
// Synthetic input through keybd_event and mouse_event. A key goes with the
// scan code MapVirtualKeyA gives its virtual key just then; the copy letter
// is the layout's "c": VkKeyScanA's virtual key with the scan code OemKeyScan
// gives its OEM character, looked up as it goes down and kept for its release.
// Every transition is counted with the playback, so that changes to our own
// windows wait until it has reached its target.
#include "platform/synthetic_input.h"
#include "platform/win32/input_playback.h"
#include "platform/win32/user32_calls.h"

namespace lusaflex::platform::win32 {

class SyntheticInputWin32 final : public platform::SyntheticInput {
  public:
    SyntheticInputWin32(User32Calls& user32, InputPlayback& playback)
        : user32_(user32), playback_(playback) {}

    void KeyDown(platform::Key key) override;
    void KeyUp(platform::Key key) override;
    // The window under the pointer is brought forward first: the click is
    // only queued, and the keys after it must reach that window even when
    // ours was in front.
    void ClickLeftButton() override;

  private:
    struct Codes {
        BYTE vk = 0;
        BYTE scan = 0;
    };
    void Send(platform::Key key, DWORD flags);
    Codes CopyLetter();
    void Button(DWORD flag);

    User32Calls& user32_;
    InputPlayback& playback_;
    bool copyLetterDown_ = false;
    Codes copyLetter_;
};

}  // namespace lusaflex::platform::win32
