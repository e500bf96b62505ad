#pragma once
// sway on its headless back end, with XWayland; input through the
// virtual-pointer protocol, pictures through the screencopy protocol.
#include <string>
#include <vector>

#include "wayland_session.h"

namespace lusaflex::desktop_test {

class SwaySession final : public WaylandSession {
  public:
    // configLines: extra lines of sway's configuration (window rules).
    explicit SwaySession(const std::vector<std::string>& configLines = {});

    // A command of sway's IPC; throws when sway says it failed.
    void Swaymsg(const std::string& command);
    void Click(int x, int y, int clicks = 1) override;
    void Screenshot(const std::string& name) override;
};

}  // namespace lusaflex::desktop_test
