// Many captures in a row on a real desktop, checked and reported (see soak_run.h).
//   lusaflex_soak linux [options]
//       a virtual desktop of its own (openbox, a tray host), the built program
//       and mousepad holding the soak's text;
//   lusaflex_soak wine --program-pid P --target-pid P --target-title T [options]
//       the Windows program and notepad, already running under Wine on $DISPLAY;
//   lusaflex_soak text
//       prints the soak's text, for the target application to open.
// Options: --captures N (300), --slow-ms MS (0: the target is never slowed; else it runs
// a few milliseconds in every tenth of a second for MS from each click),
// --no-hide (the window is never hidden before a capture), --words FILE,
// --shots DIR (where the screen goes when the soak cannot run).
// Exit status 0 whatever the figures; 1 when the soak could not run.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <thread>

#include "soak_run.h"
#include "virtual_desktop.h"

namespace dt = lusaflex::desktop_test;
namespace soak = lusaflex::soak;
using namespace std::chrono_literals;

namespace {

const std::string kPromptTitle = "Ativa tecla de atalho para captura de palavras";

// The main window's frame is 3 pixels on both systems; inside it the controls
// lie a pixel or two apart (Qt's pane starts at the frame, Wine's has a border).
constexpr soak::WindowShape kLinuxShape{3, 20, 327, 135, {103, 165}, {335, 11}};
constexpr soak::WindowShape kWineShape{5, 22, 320, 132, {103, 166}, {335, 11}};

std::optional<dt::WindowInfo> Largest(const std::vector<dt::WindowInfo>& windows) {
    std::optional<dt::WindowInfo> best;
    for (const dt::WindowInfo& w : windows) {
        if (!best || w.width * w.height > best->width * best->height) best = w;
    }
    return best;
}

std::optional<dt::WindowInfo> Titled(dt::XProbe& probe, const std::string& title) {
    std::vector<dt::WindowInfo> found;
    for (const dt::WindowInfo& w : probe.Windows()) {
        if (w.viewable && !w.overrideRedirect && w.title == title) found.push_back(w);
    }
    return Largest(found);
}

bool PromptShown(dt::XProbe& probe) { return Titled(probe, kPromptTitle).has_value(); }

int RunLinux(const std::vector<std::string>& words, const soak::Options& options) {
    dt::VirtualDesktop desktop({.trayHost = true, .windowManager = true});
    dt::ProgramUnderTest program(desktop);
    const auto file = desktop.folder() / "soak.txt";
    std::ofstream(file) << soak::SoakText(words);

    dt::ChildProcess& editor = desktop.Start({"mousepad", file.string()});
    const auto editorWindow = [&] { return Largest(desktop.probe().Viewable("mousepad")); };
    if (!dt::WaitUntil([&] { return editorWindow().has_value(); }, 20s)) {
        std::fprintf(stderr, "soak: mousepad did not open\n");
        return 1;
    }
    // Left of the centred main window, tall enough for every line.
    const std::string id = std::to_string(editorWindow()->id);
    desktop.Xdotool({"windowsize", id, "330", "600"});
    desktop.Xdotool({"windowmove", id, "0", "0"});
    std::this_thread::sleep_for(1s);
    if (!editor.Running()) {
        std::fprintf(stderr, "soak: mousepad handed its file to another instance\n");
        return 1;
    }

    dt::ChildProcess& process = program.Start();
    if (!program.WaitForMainWindow() ||
        !dt::WaitUntil([&] { return program.TrayIcon().has_value(); })) {
        std::fprintf(stderr, "soak: the program did not come up\n");
        return 1;
    }
    // "Teclas de Atalho", answered Yes; the prompt leaves the window hidden,
    // the tray icon brings it back.
    program.OpenTrayMenu();
    program.ChooseMenuEntry(4);
    if (!dt::WaitUntil([&] { return PromptShown(desktop.probe()); })) {
        std::fprintf(stderr, "soak: the capture's prompt did not open\n");
        return 1;
    }
    desktop.Xdotool({"key", "Return"});
    dt::WaitUntil([&] { return !PromptShown(desktop.probe()); });
    const auto icon = *program.TrayIcon();
    program.Click({icon.x + icon.width / 2, icon.y + icon.height / 2});
    if (!program.WaitForMainWindow()) {
        std::fprintf(stderr, "soak: the tray icon did not bring the window back\n");
        return 1;
    }

    soak::Subject subject{.name = "Linux, X11 under openbox, the built program, mousepad",
                          .env = desktop.environment(),
                          .probe = &desktop.probe(),
                          .mainWindow = [&] { return program.MainWindow(); },
                          .targetWindow = editorWindow,
                          .shape = kLinuxShape,
                          .programPid = process.pid(),
                          .targetPid = editor.pid()};
    return soak::RunSoak(subject, words, options) ? 0 : 1;
}

int RunWine(const std::vector<std::string>& words, const soak::Options& options,
            std::map<std::string, std::string>& args) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || args["--program-pid"].empty() || args["--target-pid"].empty() ||
        args["--target-title"].empty()) {
        std::fprintf(stderr,
                     "usage: lusaflex_soak wine --program-pid P --target-pid P --target-title T\n");
        return 1;
    }
    dt::XProbe probe(display);
    const std::string title = args["--target-title"];
    soak::Subject subject{.name = "Windows program under Wine on X11 under openbox, notepad",
                          .env = {},
                          .probe = &probe,
                          .mainWindow = [&] { return Titled(probe, "Lusaflex"); },
                          .targetWindow = [&] { return Titled(probe, title); },
                          .shape = kWineShape,
                          .programPid = std::stoi(args["--program-pid"]),
                          .targetPid = std::stoi(args["--target-pid"]),
                          .handlesName = "open file descriptors of the Wine process"};
    return soak::RunSoak(subject, words, options) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: lusaflex_soak linux|wine|text [options]\n");
        return 1;
    }
    const std::string mode = argv[1];
    soak::EndOnSignals();
    std::map<std::string, std::string> args{{"--words", LUSAFLEX_SOAK_WORDS}};
    for (int i = 2; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--no-hide") {
            args[name] = "1";
        } else if (i + 1 < argc) {
            args[name] = argv[++i];
        }
    }
    try {
        const auto words = soak::SoakWords(args["--words"]);
        if (mode == "text") {
            std::fputs(soak::SoakText(words).c_str(), stdout);
            return 0;
        }
        soak::Options options;
        if (!args["--captures"].empty())
            options.captures = std::max(1, std::stoi(args["--captures"]));
        if (!args["--slow-ms"].empty()) {
            options.slowFor = std::chrono::milliseconds(std::stoi(args["--slow-ms"]));
        }
        options.hideEveryOther = args["--no-hide"].empty();
        options.shotsFolder = args["--shots"];
        if (mode == "linux") return RunLinux(words, options);
        if (mode == "wine") return RunWine(words, options, args);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soak: %s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "lusaflex_soak: unknown mode %s\n", mode.c_str());
    return 1;
}
