#pragma once
// The system clipboard (X11's CLIPBOARD selection) and the primary selection
// (PRIMARY) where the session keeps one.
#include "platform/clipboard.h"
#include "platform/qt_x11/synthetic_input_x11.h"

namespace lusaflex::platform::qt_x11 {

class ClipboardQt final : public Clipboard {
  public:
    // input: the capture's synthetic input, or nullptr. The clipboard is
    // emptied in its place among that input, and reads as empty while input
    // waits to be played: a gesture made while an earlier one plays must not
    // have the earlier copy taken for its word.
    explicit ClipboardQt(SyntheticInputX11* input = nullptr) : input_(input) {}

    void Clear() override;
    std::string GetText() override;
    bool HasSelection() const override;
    std::string GetSelectionText() override;

  private:
    SyntheticInputX11* input_;
};

}  // namespace lusaflex::platform::qt_x11
