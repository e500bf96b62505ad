#pragma once
// The system clipboard, and the primary selection where the desktop has one.
// The calls that touch the system throw PlatformError when it cannot be opened.
#include <functional>
#include <string>

namespace lusaflex::platform {

class Clipboard {
  public:
    Clipboard() = default;
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;
    virtual ~Clipboard() = default;

    virtual void Clear() = 0;
    // From now on `changed` is called from the event loop after each change
    // of the clipboard's content, by any program, ours included; it replaces
    // the earlier one, and an empty function ends the calls.
    virtual void OnChange(std::function<void()> changed) = 0;
    // The text on the clipboard (UTF-8); empty when it holds no text.
    virtual std::string GetText() = 0;
    // True where the desktop keeps a primary selection: what the user last
    // selected, without copying it.
    virtual bool HasSelection() const = 0;
    // The primary selection's text (UTF-8); empty when nothing is selected,
    // the selection holds no text or the desktop has none.
    virtual std::string GetSelectionText() = 0;
};

}  // namespace lusaflex::platform
