#pragma once
// The word under the pointer, selected and copied by synthetic input into the
// application that shows it: a click into the word, CTRL+LEFT to its start,
// CTRL+SHIFT+RIGHT over it, the clipboard emptied, CTRL+C. Its word is
// whatever then reaches the clipboard; its arrival is reported as soon as the
// clipboard holds text again. The same keys on X11 and Win32; each back end's
// SyntheticInput makes them its system's own.
#include <functional>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/synthetic_input.h"
#include "platform/word_source.h"

namespace lusaflex::platform::gesture {

class SelectAndCopy final : public WordSource {
  public:
    // wordArrived: called from the event loop once the copy of a fetch has
    // reached the clipboard.
    SelectAndCopy(SyntheticInput& input, Clipboard& clipboard, std::function<void()> wordArrived);

    // Plays the keys; does not wait for the copy. On a failure the keys it
    // pressed are released before the failure goes on to the caller.
    FetchStart BeginFetch() override;
    std::string Text() override;
    bool TypesIntoApplication() const override { return true; }

  private:
    void Play();
    void KeyDown(Key key);
    void KeyUp(Key key);
    void PressKey(Key key);
    void ReleaseHeldKeys();
    void OnClipboardChange();

    SyntheticInput& input_;
    Clipboard& clipboard_;
    std::function<void()> wordArrived_;
    // Keys this sequence has pressed and not yet released, in press order.
    std::vector<Key> held_;
};

}  // namespace lusaflex::platform::gesture
