#include "sway_session.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "virtual_desktop.h"

namespace lusaflex::desktop_test {
namespace fs = std::filesystem;

SwaySession::SwaySession(const std::vector<std::string>& configLines) {
    if (geteuid() == 0) throw std::runtime_error("sway refuses root: run as the session user");
    const fs::path runtime = folder_ / "runtime";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    fs::create_directories(folder_ / "home");
    const fs::path config = folder_ / "sway.config";
    {
        std::ofstream out(config);
        out << "xwayland enable\n"
            << "output HEADLESS-1 resolution " << kOutputWidth << "x" << kOutputHeight << "\n"
            << "default_border none\ndefault_floating_border none\nfocus_follows_mouse no\n";
        for (const std::string& line : configLines) out << line << "\n";
    }
    env_ = {{"XDG_RUNTIME_DIR", runtime.string()},
            {"HOME", (folder_ / "home").string()},
            {"XDG_CONFIG_HOME", (folder_ / "home" / ".config").string()},
            {"LANG", "C.UTF-8"},
            {"NO_AT_BRIDGE", "1"},
            {"WAYLAND_DISPLAY", "wayland-1"}};
    const Environment serverEnv{{"XDG_RUNTIME_DIR", runtime.string()},
                                {"HOME", (folder_ / "home").string()},
                                {"WLR_BACKENDS", "headless"},
                                {"WLR_LIBINPUT_NO_DEVICES", "1"},
                                {"WLR_RENDERER", "pixman"},
                                {"WAYLAND_DISPLAY", ""},
                                {"DISPLAY", ""}};
    compositor_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"sway", "--config", config.string()}, serverEnv);
    fs::path ipc;
    if (!WaitUntil([&] {
            for (const auto& entry : fs::directory_iterator(runtime)) {
                const std::string name = entry.path().filename().string();
                if (name.rfind("sway-ipc.", 0) == 0) ipc = entry.path();
            }
            return !ipc.empty() && fs::exists(runtime / "wayland-1");
        })) {
        throw std::runtime_error("sway did not start");
    }
    env_["SWAYSOCK"] = ipc.string();
    // The X display sway set up for XWayland, as sway's own children see it.
    const fs::path displayFile = folder_ / "display";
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

SwaySession::~SwaySession() {
    probe_.reset();
    children_.clear();
    compositor_.reset();
}

std::string SwaySession::WaylandSocket() const {
    return (fs::path(env_.at("XDG_RUNTIME_DIR")) / env_.at("WAYLAND_DISPLAY")).string();
}

XProbe& SwaySession::probe() {
    if (!probe_) {
        // The first X client makes sway start XWayland.
        std::unique_ptr<XProbe> opened;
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

ChildProcess& SwaySession::Start(const std::vector<std::string>& argv, const Environment& env) {
    Environment all = env_;
    for (const auto& [name, value] : env) all[name] = value;
    children_.push_back(std::make_unique<ChildProcess>(argv, all));
    return *children_.back();
}

std::string SwaySession::Run(const std::vector<std::string>& argv, int* status,
                             const Environment& env) {
    Environment all = env_;
    for (const auto& [name, value] : env) all[name] = value;
    return RunCommand(argv, all, status);
}

void SwaySession::Swaymsg(const std::string& command) {
    int status = 0;
    const std::string answer = Run({"swaymsg", command}, &status);
    if (status != 0) throw std::runtime_error("swaymsg " + command + ": " + answer);
}

void SwaySession::Click(int x, int y, int clicks, const std::string& button) {
    int status = 0;
    const std::string said =
        Run({LUSAFLEX_WAYLAND_POINTER, std::to_string(kOutputWidth), std::to_string(kOutputHeight),
             std::to_string(x), std::to_string(y), std::to_string(clicks), button},
            &status);
    if (status != 0) throw std::runtime_error("the virtual pointer failed: " + said);
}

void SwaySession::Screenshot(const std::string& name) {
    const char* shots = std::getenv("LUSAFLEX_E2E_SHOTS_DIR");
    if (shots == nullptr) return;
    const fs::path work = folder_ / "shot";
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
