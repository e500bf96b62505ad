// Whole-process figures of the desktop program on a virtual display: time from
// start to the main window on the screen, resident memory, the time from
// the capture gesture in a text editor to the conjugation on the screen, and
// from `lusaflex --consulta-selecao` (a second start) with a word selected to
// the conjugation on the screen.
// Prints medians; asserts nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "program_under_test.h"
#include "virtual_desktop.h"

namespace dt = lusaflex::desktop_test;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

// Takes its own copy to sort; for an even count it returns the upper of the two middle values (4
// values give index 2, the third smallest), and an empty vector gives 0.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Polls often: the figure is only as fine as the polling.
bool WaitFast(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 10s) {
    const auto deadline = Clock::now() + timeout;
    // The condition is checked before any sleep, so one already true returns at once; otherwise it
    // is re-checked every 2 ms until the deadline passes.
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // A non-numeric argument makes atoi return 0, which is raised to 1; with no argument 7 runs
    // are made.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::vector<double> startMs, rssStart, rssLookup;
    for (int i = 0; i < runs; ++i) {
        // Each run builds a new desktop and program, both destroyed at the end of the iteration,
        // so every start-up figure comes from a fresh start.
        dt::VirtualDesktop desktop({.trayHost = true});
        dt::ProgramUnderTest program(desktop);
        const auto t0 = Clock::now();
        dt::ChildProcess& process = program.Start();
        // A main window that never appears within WaitFast's 10 s aborts the whole benchmark with
        // status 1, and nothing is printed.
        if (!WaitFast([&] { return program.MainWindow().has_value(); })) return 1;
        startMs.push_back(Milliseconds(Clock::now() - t0));
        std::this_thread::sleep_for(300ms);
        rssStart.push_back(static_cast<double>(dt::ResidentKiB(process.pid())));
        // Types into whichever window holds the keyboard focus, then presses Return; the second
        // memory sample is taken 500 ms later.
        desktop.Xdotool({"type", "--delay", "20", "cantar"});
        desktop.Xdotool({"key", "Return"});
        std::this_thread::sleep_for(500ms);
        rssLookup.push_back(static_cast<double>(dt::ResidentKiB(process.pid())));
    }

    // The gesture, alternating between two verbs so that each one changes the pane.
    std::vector<double> gestureMs;
    {
        dt::VirtualDesktop desktop({.trayHost = true});
        dt::ProgramUnderTest program(desktop);
        const auto text = desktop.folder() / "palavras.txt";
        {
            std::ofstream out(text);
            // Twelve lines of one verb, then eighteen of another.
            for (int i = 0; i < 12; ++i) out << "cantamos cantamos cantamos cantamos cantamos\n";
            for (int i = 0; i < 18; ++i) out << "partimos partimos partimos partimos partimos\n";
        }
        desktop.Start({"mousepad", text.string()});
        if (!dt::WaitUntil([&] { return desktop.probe().Viewable("mousepad").size() >= 1; }))
            return 1;
        std::this_thread::sleep_for(1s);
        // Only windows wider than 200 px are moved to (0, 30), which fixes the screen position of
        // the text that the pointer is aimed at.
        for (const auto& w : desktop.probe().Viewable("mousepad")) {
            if (w.width > 200) desktop.Xdotool({"windowmove", std::to_string(w.id), "0", "30"});
        }
        program.Start();
        if (!program.WaitForMainWindow()) return 1;
        dt::WaitUntil([&] { return program.TrayIcon().has_value(); });
        program.OpenTrayMenu();
        program.ChooseMenuEntry(4);
        std::this_thread::sleep_for(800ms);
        desktop.Xdotool({"key", "Return"});
        std::this_thread::sleep_for(500ms);

        // The pointer alternates between y 200 and y 420: gesture 0 uses 200, gesture 1 uses 420,
        // and so on.
        const int ys[] = {200, 420};
        for (int i = 0; i < 2 * runs; ++i) {
            // With no main window the reference is an empty image, so any pane grabbed later
            // counts as changed.
            const dt::Image before = program.MainWindow() ? program.Pane() : dt::Image{};
            desktop.Xdotool({"mousemove", "120", std::to_string(ys[i % 2])});
            const auto t0 = Clock::now();
            // Ctrl is held down around a right click (button 3), and timing starts just before it.
            desktop.Xdotool({"keydown", "ctrl", "click", "3", "keyup", "ctrl"});
            if (!WaitFast([&] {
                    // Success needs three things together: a main window, a pane that differs from
                    // the one before, and at least one pure red pixel.
                    return program.MainWindow() && program.Pane().pixels != before.pixels &&
                           program.Pane().Count({255, 0, 0}) > 0;
                })) {
                std::fprintf(stderr, "gesture %d: no conjugation on the screen\n", i);
                // A failed gesture is reported and dropped, so the median and maximum cover only
                // the gestures that succeeded, and their count is printed.
                continue;
            }
            gestureMs.push_back(Milliseconds(Clock::now() - t0));
            std::this_thread::sleep_for(300ms);
        }
    }

    // The command, alternating between two selected words: the time runs from
    // the second start's launch to the pane showing the word's conjugation.
    std::vector<double> commandMs;
    {
        dt::VirtualDesktop desktop({.trayHost = true});
        dt::ProgramUnderTest program(desktop);
        program.Start();
        if (!program.WaitForMainWindow()) return 1;
        const char* words[] = {"cantamos", "partimos"};
        for (int i = 0; i < 2 * runs; ++i) {
            // The word goes on the primary selection, and the words alternate so that each request
            // is expected to change the pane.
            desktop.SetPrimaryText(words[i % 2]);
            const dt::Image before = program.Pane();
            const auto t0 = Clock::now();
            // The clock already runs here, so the figure includes launching the second process.
            program.Start({"--consulta-selecao"});
            if (!WaitFast([&] {
                    return program.MainWindow() && program.Pane().pixels != before.pixels &&
                           program.Pane().Count({255, 0, 0}) > 0;
                })) {
                std::fprintf(stderr, "command %d: no conjugation on the screen\n", i);
                continue;
            }
            commandMs.push_back(Milliseconds(Clock::now() - t0));
            std::this_thread::sleep_for(300ms);
        }
    }

    std::printf(
        "start to main window shown: median %.0f ms over %d runs "
        "(of which at least 300 ms is the notice)\n",
        Median(startMs), runs);
    std::printf("resident memory: %.0f KiB after start-up, %.0f KiB after a lookup\n",
                Median(rssStart), Median(rssLookup));
    std::printf(
        "gesture to conjugation on the screen: median %.0f ms, max %.0f ms over %zu gestures\n",
        Median(gestureMs),
        gestureMs.empty() ? 0.0 : *std::max_element(gestureMs.begin(), gestureMs.end()),
        gestureMs.size());
    std::printf(
        "--consulta-selecao to conjugation on the screen: median %.0f ms, max %.0f ms over %zu "
        "requests\n",
        Median(commandMs),
        commandMs.empty() ? 0.0 : *std::max_element(commandMs.begin(), commandMs.end()),
        commandMs.size());
    // Status 0 whatever the figures; status 1 comes only from set-up steps that failed.
    return 0;
}
