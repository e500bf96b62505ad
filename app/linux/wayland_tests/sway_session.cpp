/*
 * Writes a sway config for a headless output of kOutputWidth by kOutputHeight with XWayland,
 * starts sway, waits for its IPC and Wayland sockets, then asks sway for the DISPLAY it gives its
 * own children. Swaymsg and Click run helper programs inside the session; screenshots come from
 * the wlroots screencopy example.
 */
#include "sway_session.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "virtual_desktop.h"

namespace lusaflex::desktop_test {
namespace fs = std::filesystem;

SwaySession::SwaySession(const std::vector<std::string>& configLines) {
    const fs::path config = folder() / "sway.config";
    {
        std::ofstream out(config);
        out << "xwayland enable\n"
            << "output HEADLESS-1 resolution " << kOutputWidth << "x" << kOutputHeight << "\n"
            << "default_border none\ndefault_floating_border none\nfocus_follows_mouse no\n";
        for (const std::string& line : configLines) out << line << "\n";
    }
    env_["WAYLAND_DISPLAY"] = "wayland-1";
    env_["XDG_CURRENT_DESKTOP"] = "sway";
    // The compositor gets only this environment, not env_: the WLR variables choose the headless
    // back end, no input devices and the pixman renderer, and WAYLAND_DISPLAY and DISPLAY are
    // emptied.
    StartCompositor({"sway", "--config", config.string()}, {{"XDG_RUNTIME_DIR", runtime().string()},
                                                            {"HOME", env_.at("HOME")},
                                                            {"WLR_BACKENDS", "headless"},
                                                            {"WLR_LIBINPUT_NO_DEVICES", "1"},
                                                            {"WLR_RENDERER", "pixman"},
                                                            {"WAYLAND_DISPLAY", ""},
                                                            {"DISPLAY", ""}});
    fs::path ipc;
    // Ready once a sway-ipc.* socket is in the runtime directory and wayland-1 exists; that fixed
    // name must match env_'s WAYLAND_DISPLAY.
    if (!WaitUntil([&] {
            for (const auto& entry : fs::directory_iterator(runtime())) {
                const std::string name = entry.path().filename().string();
                if (name.rfind("sway-ipc.", 0) == 0) ipc = entry.path();
            }
            return !ipc.empty() && fs::exists(runtime() / "wayland-1");
        })) {
        throw std::runtime_error("sway did not start");
    }
    env_["SWAYSOCK"] = ipc.string();
    // The X display sway set up for XWayland, as sway's own children see it.
    const fs::path displayFile = folder() / "display";
    // sway's exec runs the shell with sway's own environment, so $DISPLAY expands to XWayland's
    // display; the wait polls until the file's first line is nonempty.
    Swaymsg("exec echo $DISPLAY > " + displayFile.string());
    std::string display;
    if (!WaitUntil([&] {
            std::ifstream in(displayFile);
            return static_cast<bool>(std::getline(in, display)) && !display.empty();
        })) {
        throw std::runtime_error("sway started no XWayland");
    }
    env_["DISPLAY"] = display;
}

// Runs with env_, whose SWAYSOCK tells swaymsg which sway to reach.
void SwaySession::Swaymsg(const std::string& command) {
    int status = 0;
    const std::string answer = Run({"swaymsg", command}, &status);
    if (status != 0) throw std::runtime_error("swaymsg " + command + ": " + answer);
}

// The output size goes along because the pointer program moves in absolute coordinates scaled by
// it.
void SwaySession::Click(int x, int y, int clicks) {
    int status = 0;
    const std::string said =
        Run({LUSAFLEX_WAYLAND_POINTER, std::to_string(kOutputWidth), std::to_string(kOutputHeight),
             std::to_string(x), std::to_string(y), std::to_string(clicks)},
            &status);
    if (status != 0) throw std::runtime_error("the virtual pointer failed: " + said);
}

// Does nothing unless LUSAFLEX_E2E_SHOTS_DIR is set; a failed screencopy or copy is ignored and
// leaves no file instead of throwing.
void SwaySession::Screenshot(const std::string& name) {
    const char* shots = std::getenv("LUSAFLEX_E2E_SHOTS_DIR");
    if (shots == nullptr) return;
    const fs::path work = folder() / "shot";
    fs::create_directories(work);
    int status = 0;
    // The wlroots example writes wayland-screenshot.png into its working folder.
    Run({"sh", "-c", "cd \"$1\" && exec /usr/lib/wlroots/screencopy", "sh", work.string()},
        &status);
    std::error_code ignored;
    fs::create_directories(shots, ignored);
    fs::copy_file(work / "wayland-screenshot.png", fs::path(shots) / (name + ".png"),
                  fs::copy_options::overwrite_existing, ignored);
}

}  // namespace lusaflex::desktop_test
