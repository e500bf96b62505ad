#pragma once
// The single-line search entry.
#include <string>
#include <string_view>

namespace lusaflex::platform {

class TextBox {
  public:
    TextBox() = default;
    TextBox(const TextBox&) = delete;
    TextBox& operator=(const TextBox&) = delete;
    virtual ~TextBox() = default;

    virtual std::string Text() const = 0;  // UTF-8
    virtual void SetText(std::string_view text) = 0;
    // Throws PlatformError when the box cannot take the focus (its window is hidden).
    virtual void SetFocus() = 0;
};

}  // namespace lusaflex::platform
