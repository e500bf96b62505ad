#pragma once
// The text of a selection as another application offers it: which of its
// types to ask for, and the bytes received made into the program's UTF-8.
#include <optional>
#include <string>
#include <vector>

namespace lusaflex::platform::wayland {

// The text type to receive among those offered, best first: UTF-8 text, the
// X11 name for it (what XWayland's bridge offers), then plain text. Nothing
// when the selection holds no text (an image, a file list).
std::optional<std::string> ChooseTextType(const std::vector<std::string>& offered);

// The received bytes as UTF-8. Plain text that is not valid UTF-8 is taken as
// Latin-1 (the X11 default); a cut in the middle of a character, where the
// read was bounded, is dropped.
std::string SelectionTextAsUtf8(std::string bytes, const std::string& type, bool cut);

}  // namespace lusaflex::platform::wayland
