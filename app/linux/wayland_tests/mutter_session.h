#pragma once
// GNOME's compositor, mutter, headless with XWayland, on a session bus of the
// session's own (mutter needs one; the tests' portal may join it). mutter has
// no data-control and bridges the primary selection to XWayland's PRIMARY;
// input goes through its remote-desktop interface on that bus.
#include <string>

#include "wayland_session.h"

namespace lusaflex::desktop_test {

class MutterSession final : public WaylandSession {
  public:
    MutterSession();

    void Click(int x, int y, int clicks = 1) override;
    // mutter alone shows no pictures to other programs (that takes a screen
    // cast through PipeWire): nothing is saved.
    void Screenshot(const std::string&) override {}
};

}  // namespace lusaflex::desktop_test
