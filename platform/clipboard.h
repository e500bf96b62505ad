#pragma once
// The system clipboard. Both calls throw PlatformError when the clipboard cannot be opened.
#include <string>

namespace lusaflex::platform {

class Clipboard {
  public:
    Clipboard() = default;
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;
    virtual ~Clipboard() = default;

    virtual void Clear() = 0;
    // The text on the clipboard (UTF-8); empty when it holds no text.
    virtual std::string GetText() = 0;
};

}  // namespace lusaflex::platform
