#pragma once
// The word of a capture on a Wayland session: what the user selected, read
// when the capture is asked for and not before. In this order: the primary
// selection through data-control (any application, without the focus); the
// PRIMARY selection as XWayland shows it (GNOME bridges it to X11 clients);
// and where neither has text, the clipboard, which XWayland hands over once
// our window has the focus back.
#include <string>

#include "platform/clipboard.h"
#include "platform/wayland/primary_selection_wayland.h"
#include "platform/word_source.h"

namespace lusaflex::platform::wayland {

class SelectionWordSource final : public WordSource {
  public:
    // display: the Wayland display to read from, empty for the session's own.
    explicit SelectionWordSource(Clipboard& clipboard, std::string display = {});

    // Reads the selection now; the clipboard, where it must serve, only once our window is back.
    FetchStart BeginFetch() override;
    std::string Text() override;
    bool TypesIntoApplication() const override { return false; }

    // Where the last fetch found its word, for the tests and for a diagnostic.
    enum class Origin { None, DataControl, XWaylandPrimary, Clipboard };
    Origin origin() const { return origin_; }

  private:
    Clipboard& clipboard_;
    std::string display_;
    std::string text_;
    Origin origin_ = Origin::None;
};

}  // namespace lusaflex::platform::wayland
