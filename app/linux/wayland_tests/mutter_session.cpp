/*
 * Starts the session's own bus, then mutter headless with XWayland, and waits until mutter's log
 * names its X display, an XWayland auth file shows up in the runtime directory and the Wayland
 * socket exists. Clicks are passed to the separate mutter-pointer program.
 */
#include "mutter_session.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "virtual_desktop.h"

namespace lusaflex::desktop_test {
namespace fs = std::filesystem;

MutterSession::MutterSession() {
    const fs::path bus = folder() / "bus";
    env_["WAYLAND_DISPLAY"] = "wayland-lusaflex";
    env_["XDG_CURRENT_DESKTOP"] = "GNOME";
    // The bus comes first because mutter joins it; the address points at folder()/bus, and that
    // socket's appearance is taken as the daemon being ready.
    Start({"dbus-daemon", "--session", "--nofork", "--nopidfile",
           "--address=" + env_.at("DBUS_SESSION_BUS_ADDRESS")});
    if (!WaitUntil([&] { return fs::exists(bus); })) throw std::runtime_error("no session bus");

    const fs::path log = folder() / "mutter.log";
    Environment compositorEnv = env_;
    // mutter gets DISPLAY empty, so an X display of the environment the tests run in does not
    // reach it.
    compositorEnv["DISPLAY"] = "";
    // sh sends mutter's stdout and stderr into mutter.log ($0 is the log path), the only place its
    // X display is named.
    StartCompositor(
        {"sh", "-c", "exec \"$@\" > \"$0\" 2>&1", log.string(), "mutter", "--headless", "--wayland",
         "--virtual-monitor", std::to_string(kOutputWidth) + "x" + std::to_string(kOutputHeight),
         "--wayland-display", env_.at("WAYLAND_DISPLAY")},
        compositorEnv);
    // mutter names its X display in its log, and keeps XWayland's key beside the socket.
    const std::regex named("Using public X11 display (:[0-9]+)");
    std::string display;
    fs::path authority;
    // Each poll rereads the whole log and rescans the runtime directory; if several auth files
    // match, the last one seen wins. Gives up after 20 seconds.
    if (!WaitUntil(
            [&] {
                std::ifstream in(log);
                std::stringstream text;
                text << in.rdbuf();
                std::smatch match;
                const std::string all = text.str();
                if (std::regex_search(all, match, named)) display = match[1];
                for (const auto& entry : fs::directory_iterator(runtime())) {
                    if (entry.path().filename().string().rfind(".mutter-Xwaylandauth", 0) == 0) {
                        authority = entry.path();
                    }
                }
                return !display.empty() && !authority.empty() &&
                       fs::exists(runtime() / env_.at("WAYLAND_DISPLAY"));
            },
            20s)) {
        throw std::runtime_error("mutter did not start");
    }
    env_["DISPLAY"] = display;
    env_["XAUTHORITY"] = authority.string();
    // The test's own X connections (the probe) need the key too.
    setenv("XAUTHORITY", authority.c_str(), 1);
}

void MutterSession::Click(int x, int y, int clicks) {
    int status = 0;
    const std::string said =
        Run({LUSAFLEX_MUTTER_POINTER, std::to_string(x), std::to_string(y), std::to_string(clicks)},
            &status);
    // A nonzero exit of the pointer program throws with whatever it printed.
    if (status != 0) throw std::runtime_error("mutter's remote desktop failed: " + said);
}

}  // namespace lusaflex::desktop_test
