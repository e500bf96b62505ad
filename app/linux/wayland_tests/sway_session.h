#pragma once
// A Wayland session of its own for one test: sway on its headless back end
// (no screen, no input devices), with XWayland, in a fresh folder that holds
// the session's runtime directory, home and configuration. Everything it
// started is ended and the folder removed when it goes. sway refuses to run
// as root, and XWayland takes only its own user's clients: the test runs as
// an unprivileged user (see run_as_session_user.sh).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "temporary_folder.h"
#include "x_probe.h"

namespace lusaflex::desktop_test {

// The headless output's size.
inline constexpr int kOutputWidth = 1024, kOutputHeight = 768;

class SwaySession {
  public:
    // configLines: extra lines of sway's configuration (window rules).
    explicit SwaySession(const std::vector<std::string>& configLines = {});
    ~SwaySession();
    SwaySession(const SwaySession&) = delete;
    SwaySession& operator=(const SwaySession&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    // WAYLAND_DISPLAY, DISPLAY (XWayland), XDG_RUNTIME_DIR, SWAYSOCK, HOME.
    const Environment& environment() const { return env_; }
    // The Wayland socket, as a path.
    std::string WaylandSocket() const;
    // The X display XWayland serves, opened on first use (XWayland starts lazily).
    XProbe& probe();

    // Starts a program in this session, with env on top of the session's; it ends with the session.
    ChildProcess& Start(const std::vector<std::string>& argv, const Environment& env = {});
    // Runs a program in this session to its end; its output, and its status in *status.
    std::string Run(const std::vector<std::string>& argv, int* status = nullptr,
                    const Environment& env = {});
    // A command of sway's IPC; throws when sway says it failed.
    void Swaymsg(const std::string& command);
    // The pointer moves to (x, y) of the output and clicks there clicks times.
    void Click(int x, int y, int clicks = 1, const std::string& button = "left");
    // The whole output as the compositor shows it, saved as <name>.png among
    // the test's screenshots for a person to look at.
    void Screenshot(const std::string& name);

  private:
    TemporaryFolder folderOwner_{"lusaflex-wayland"};
    const std::filesystem::path& folder_ = folderOwner_.path;
    Environment env_;
    std::unique_ptr<ChildProcess> compositor_;
    std::vector<std::unique_ptr<ChildProcess>> children_;
    std::unique_ptr<XProbe> probe_;
};

}  // namespace lusaflex::desktop_test
