#pragma once
// The system clipboard (X11's CLIPBOARD selection) and the primary selection
// (PRIMARY) where the session keeps one.
#include <QMetaObject>
#include <functional>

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
    ~ClipboardQt() override;
    ClipboardQt(const ClipboardQt&) = delete;
    ClipboardQt& operator=(const ClipboardQt&) = delete;

    void Clear() override;
    // On X11 the system says when another program takes the CLIPBOARD selection.
    void OnChange(std::function<void()> changed) override;
    std::string GetText() override;
    bool HasSelection() const override;
    std::string GetSelectionText() override;

  private:
    PlayedInput* input_;
    std::function<void()> changed_;
    QMetaObject::Connection listening_;
};

}  // namespace lusaflex::platform::qt
