/*
 * Starts an Xvfb server, learns its display number through a pipe, and builds an environment that
 * points DISPLAY, HOME and the XDG folders into the desktop's temporary folder. Every later
 * program is started with that environment and kept in children_. The XProbe connection is opened
 * once the server is up, and the tray host's wait then uses it. The destructor closes the probe
 * first, stops the children from the last started back, and ends the server after all of them.
 */
#include "virtual_desktop.h"

#include <poll.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include <X11/Xlib.h>

namespace lusaflex::desktop_test {
namespace {

// The display number Xvfb writes once it accepts connections.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    pollfd wait{fd, POLLIN, 0};
    // Reads one byte at a time until a newline, each byte waiting up to 15 s; "99\n" gives "99",
    // so display_ becomes ":99".
    while (number.empty() || number.back() != '\n') {
        if (poll(&wait, 1, 15000) <= 0) throw std::runtime_error("Xvfb did not start");
        char ch = 0;
        // read gives 0 once every write end is closed, which means Xvfb exited without writing.
        if (read(fd, &ch, 1) != 1) throw std::runtime_error("Xvfb ended at start");
        number += ch;
    }
    number.pop_back();
    return number;
}

bool HasWindowManager(const std::string& display) {
    Display* x = XOpenDisplay(display.c_str());
    if (x == nullptr) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
    // The window manager counts as up once the root window's _NET_SUPPORTING_WM_CHECK property
    // holds one item; each call opens and closes its own connection.
    const bool found =
        XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        count == 1;
    if (data != nullptr) XFree(data);
    XCloseDisplay(x);
    return found;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is tried before the deadline is checked, so it runs at least once even with a
    // zero timeout, and then every 50 ms.
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
}

VirtualDesktop::VirtualDesktop(Options options) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    // Xvfb is asked to write its display number to descriptor 3, and the pipe's write end is
    // handed to the child; -noreset keeps the server from resetting when its last client goes.
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24",
                                 "-nolisten", "tcp", "-noreset"},
        Environment{}, fds[1]);
    // The parent's write end must be closed, or a dead Xvfb would never give end of file on the
    // read end.
    close(fds[1]);
    try {
        display_ = ":" + ReadDisplayNumber(fds[0]);
    } catch (...) {
        close(fds[0]);
        throw;
    }
    close(fds[0]);

    for (const char* sub : {"home", "run"}) std::filesystem::create_directories(folder_ / sub);
    // The XDG runtime directory must be accessible to its owner only.
    std::filesystem::permissions(folder_ / "run", std::filesystem::perms::owner_all);
    env_ = {{"DISPLAY", display_},
            {"HOME", (folder_ / "home").string()},
            {"XDG_RUNTIME_DIR", (folder_ / "run").string()},
            {"XDG_CONFIG_HOME", (folder_ / "home" / ".config").string()},
            {"XDG_DATA_HOME", (folder_ / "home" / ".local" / "share").string()},
            {"XDG_CACHE_HOME", (folder_ / "home" / ".cache").string()},
            {"NO_AT_BRIDGE", "1"},
            {"GTK_A11Y", "none"},
            // An X11 session: a Wayland session the tests run in must not
            // reach the program and the editor.
            {"WAYLAND_DISPLAY", ""}};
    probe_ = std::make_unique<XProbe>(display_);

    if (options.windowManager) {
        Start({"openbox", "--sm-disable"});
        if (!WaitUntil([&] { return HasWindowManager(display_); })) {
            throw std::runtime_error("openbox did not start");
        }
    }
    if (options.trayHost) {
        // A tray host that loses a race with a starting window manager now and
        // then shows nothing: start it again.
        bool up = false;
        // Up to three tries of 5 s each to get a viewable window named panel; a trayer that fails
        // is stopped before the next try.
        for (int attempt = 0; attempt < 3 && !up; ++attempt) {
            ChildProcess& trayer =
                Start({"trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel",
                       "--width", "100", "--height", "24", "--transparent", "false"});
            up = WaitUntil([&] { return !probe_->Viewable("panel").empty(); }, 5s);
            if (!up) trayer.Stop();
        }
        // The message carries Describe's list of every window.
        if (!up) throw std::runtime_error("trayer did not start:\n" + probe_->Describe());
    }
}

VirtualDesktop::~VirtualDesktop() {
    // The probe's X connection is closed before the server it talks to ends.
    probe_.reset();
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) (*it)->Stop();
    children_.clear();
    server_.reset();
}

ChildProcess& VirtualDesktop::Start(const std::vector<std::string>& argv) {
    children_.push_back(std::make_unique<ChildProcess>(argv, env_));
    return *children_.back();
}

void VirtualDesktop::Xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    int status = 0;
    RunCommand(argv, env_, &status);
    // The message names only the first argument, e.g. "xdotool failed: mousemove".
    if (status != 0) throw std::runtime_error("xdotool failed: " + args.front());
}

std::string VirtualDesktop::ClipboardText() { return SelectionText("clipboard"); }

void VirtualDesktop::SetClipboardText(const std::string& text) {
    SetSelectionText("clipboard", text);
}

std::string VirtualDesktop::PrimaryText() { return SelectionText("primary"); }

void VirtualDesktop::SetPrimaryText(const std::string& text) { SetSelectionText("primary", text); }

std::string VirtualDesktop::SelectionText(const std::string& selection) {
    return RunCommand({"xclip", "-o", "-selection", selection}, env_);
}

void VirtualDesktop::SetSelectionText(const std::string& selection, const std::string& text) {
    const auto file = folder_ / (selection + ".txt");
    {
        // Binary mode writes the text byte for byte for xclip to read.
        std::FILE* out = std::fopen(file.c_str(), "wb");
        if (out == nullptr) throw std::runtime_error("cannot write " + file.string());
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
    // xclip stays to serve the selection; it ends with the desktop.
    Start({"xclip", "-selection", selection, "-i", file.string()});
    // Waits up to 5 s for xclip -o to read back the same text.
    WaitUntil([&] { return SelectionText(selection) == text; }, 5s);
}

void VirtualDesktop::SetClipboardImage() {
    const auto file = folder_ / "picture.png";
    int status = 0;
    // ImageMagick draws an 8 by 8 red PNG in the desktop folder.
    RunCommand({"convert", "-size", "8x8", "xc:red", file.string()}, env_, &status);
    if (status != 0) throw std::runtime_error("cannot draw " + file.string());
    Start({"xclip", "-selection", "clipboard", "-t", "image/png", "-i", file.string()});
    // Ready once the clipboard owner lists image/png among its targets, waiting up to 5 s.
    WaitUntil(
        [&] {
            return RunCommand({"xclip", "-o", "-selection", "clipboard", "-t", "TARGETS"}, env_)
                       .find("image/png") != std::string::npos;
        },
        5s);
}

void VirtualDesktop::Screenshot(const std::string& name) {
    const std::filesystem::path dir = LUSAFLEX_E2E_SHOTS_DIR;
    std::filesystem::create_directories(dir);
    // import saves the root window, that is, the whole screen.
    RunCommand({"import", "-window", "root", (dir / (name + ".png")).string()}, env_);
}

}  // namespace lusaflex::desktop_test
