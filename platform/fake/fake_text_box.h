#pragma once
// A search entry that remembers its text and counts the focus it was given.
#include <string>
#include <string_view>

#include "platform/text_box.h"

namespace lusaflex::platform::fake {

class FakeTextBox : public TextBox {
  public:
    FakeTextBox() = default;
    explicit FakeTextBox(std::string_view text) : text_(text) {}

    std::string Text() const override { return text_; }
    void SetText(std::string_view text) override { text_ = text; }
    // Counts the call; throws PlatformError instead when told to fail.
    void SetFocus() override;

    int FocusCount() const { return focusCount_; }
    void SetFocusFails(bool fails) { focusFails_ = fails; }

  private:
    std::string text_;
    int focusCount_ = 0;
    bool focusFails_ = false;
};

}  // namespace lusaflex::platform::fake
