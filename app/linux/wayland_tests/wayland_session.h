#pragma once
// A Wayland session of its own for one test: a compositor running headless
// (no screen, no input devices), with XWayland, in a fresh folder that holds
// the session's runtime directory and home. Everything it started is ended
// and the folder removed when it goes. Compositors refuse root or take only
// their own user's X clients: the test runs as an unprivileged user (see
// run_as_session_user.sh).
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

class WaylandSession {
  public:
    virtual ~WaylandSession();
    WaylandSession(const WaylandSession&) = delete;
    WaylandSession& operator=(const WaylandSession&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    // WAYLAND_DISPLAY, DISPLAY (XWayland), XDG_RUNTIME_DIR, HOME, the session
    // bus's address (at folder()/bus, whether or not a bus runs there) and what
    // the compositor adds.
    const Environment& environment() const { return env_; }
    // The Wayland socket, as a path.
    std::string WaylandSocket() const;
    // The X display XWayland serves, opened on first use (XWayland may start lazily).
    XProbe& probe();

    // Starts a program in this session, with env on top of the session's; it ends with the session.
    ChildProcess& Start(const std::vector<std::string>& argv, const Environment& env = {});
    // Runs a program in this session to its end; its output, and its status in *status.
    std::string Run(const std::vector<std::string>& argv, int* status = nullptr,
                    const Environment& env = {});
    // The pointer moves to (x, y) of the output and clicks there clicks times.
    virtual void Click(int x, int y, int clicks = 1) = 0;
    // The whole output as the compositor shows it, saved as <name>.png among
    // the test's screenshots for a person to look at, where it can.
    virtual void Screenshot(const std::string& name) = 0;

  protected:
    // Makes the folder, the runtime directory (owner only) and the home.
    WaylandSession();
    std::filesystem::path runtime() const { return folder_ / "runtime"; }
    // Runs the compositor; it ends after every other program of the session.
    void StartCompositor(const std::vector<std::string>& argv, const Environment& env);
    Environment env_;

  private:
    TemporaryFolder folderOwner_{"lusaflex-wayland"};
    const std::filesystem::path& folder_ = folderOwner_.path;
    std::unique_ptr<ChildProcess> compositor_;
    std::vector<std::unique_ptr<ChildProcess>> children_;
    std::unique_ptr<XProbe> probe_;
};

}  // namespace lusaflex::desktop_test
