/*
 * Sets up the per-test folder, runtime directory and base environment that the compositor sessions
 * extend, and runs programs with env_ under per-call overrides. The X probe opens on first use.
 */
#include "wayland_session.h"

#include <unistd.h>

#include <stdexcept>

#include "virtual_desktop.h"

namespace lusaflex::desktop_test {
namespace fs = std::filesystem;

WaylandSession::WaylandSession() {
    if (geteuid() == 0)
        throw std::runtime_error("run the Wayland session as its own user, not root");
    fs::create_directories(runtime());
    // XDG_RUNTIME_DIR is owner-only; replace drops any other permission bits.
    fs::permissions(runtime(), fs::perms::owner_all, fs::perm_options::replace);
    fs::create_directories(folder_ / "home");
    env_ = {{"XDG_RUNTIME_DIR", runtime().string()},
            {"HOME", (folder_ / "home").string()},
            {"XDG_CONFIG_HOME", (folder_ / "home" / ".config").string()},
            {"LANG", "C.UTF-8"},
            {"NO_AT_BRIDGE", "1"},
            // The session's own bus, where one is started: never the bus (and
            // the portal) of a desktop the tests run in.
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (folder_ / "bus").string()}};
}

// Ends things in this order: the probe's X connection, then the session's programs, then the
// compositor with XWayland last.
WaylandSession::~WaylandSession() {
    probe_.reset();
    children_.clear();
    compositor_.reset();
}

void WaylandSession::StartCompositor(const std::vector<std::string>& argv, const Environment& env) {
    compositor_ = std::make_unique<ChildProcess>(argv, env);
}

std::string WaylandSession::WaylandSocket() const {
    return (fs::path(env_.at("XDG_RUNTIME_DIR")) / env_.at("WAYLAND_DISPLAY")).string();
}

XProbe& WaylandSession::probe() {
    if (!probe_) {
        std::unique_ptr<XProbe> opened;
        // Retries until the connection opens or WaitUntil gives up, since XWayland may start
        // lazily; a missing DISPLAY also ends in that error, because at()'s out_of_range is caught
        // too.
        if (!WaitUntil([&] {
                try {
                    opened = std::make_unique<XProbe>(env_.at("DISPLAY"));
                    return true;
                } catch (const std::exception&) {
                    return false;
                }
            })) {
            throw std::runtime_error("XWayland did not take our connection");
        }
        probe_ = std::move(opened);
    }
    return *probe_;
}

ChildProcess& WaylandSession::Start(const std::vector<std::string>& argv, const Environment& env) {
    Environment all = env_;
    // Per-call values override the session's; for example {{"DISPLAY", ""}} hides XWayland from
    // that one program.
    for (const auto& [name, value] : env) all[name] = value;
    children_.push_back(std::make_unique<ChildProcess>(argv, all));
    return *children_.back();
}

std::string WaylandSession::Run(const std::vector<std::string>& argv, int* status,
                                const Environment& env) {
    Environment all = env_;
    for (const auto& [name, value] : env) all[name] = value;
    return RunCommand(argv, all, status);
}

}  // namespace lusaflex::desktop_test
