#pragma once
// The system clipboard (X11's CLIPBOARD selection) and the primary selection
// (PRIMARY) where the session keeps one.
#include "platform/clipboard.h"
#include "platform/qt/played_input.h"

namespace lusaflex::platform::qt {

class ClipboardQt final : public Clipboard {
  public:
    // input: the capture's synthetic input, or nullptr. The clipboard is
    // emptied in its place among that input, and reads as empty while input
    // waits to be played: a gesture made while an earlier one plays must not
    // have the earlier copy taken for its word.
    explicit ClipboardQt(PlayedInput* input = nullptr) : input_(input) {}

    void Clear() override;
    std::string GetText() override;
    bool HasSelection() const override;
    std::string GetSelectionText() override;

  private:
    PlayedInput* input_;
};

}  // namespace lusaflex::platform::qt
