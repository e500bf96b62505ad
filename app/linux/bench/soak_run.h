#pragma once
// Many captures in a row on a real desktop, each one checked against the pane
// of the same word typed into the search entry and against the clipboard;
// then a report: right, wrong and lost captures, the time from the click to
// the right conjugation on the screen, the program's memory and handles as
// they go, windows left open and whether the target's text survived. The
// same run serves the Linux program with mousepad and the Windows program
// under Wine with notepad: only where things lie differs.
#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "program_under_test.h"
#include "x_probe.h"

namespace lusaflex::soak {

namespace dt = lusaflex::desktop_test;

// Where the program's controls lie in its window, in pixels from the X
// window's corner (the frame included).
struct WindowShape {
    int paneX, paneY, paneWidth, paneHeight;
    dt::Point entry;
    dt::Point hideButton;
};

struct Subject {
    std::string name;     // for the report: system and target application
    dt::Environment env;  // xdotool and xclip run with it
    dt::XProbe* probe;    // the desktop's display
    std::function<std::optional<dt::WindowInfo>()> mainWindow;
    std::function<std::optional<dt::WindowInfo>()> targetWindow;
    WindowShape shape;
    pid_t programPid = -1;
    pid_t targetPid = -1;
    // What the report calls the open descriptors of the program's process.
    std::string handlesName = "open file descriptors";
};

struct Options {
    int captures = 300;
    // The target application is slowed down this long from each click (0:
    // never); a slowed target is brought in front before each capture.
    std::chrono::milliseconds slowFor{0};
    // Every other capture starts with the window hidden by its own button.
    bool hideEveryOther = true;
    // Where a picture of the screen goes when the run cannot go on.
    std::string shotsFolder;
};

// The forms of the soak's text, in order.
std::vector<std::string> SoakWords(const std::string& file);
// The text the target application holds: one line a form, the form twice,
// so that the selection the capture makes ends at a blank, never at the line's end.
std::string SoakText(const std::vector<std::string>& words);

// Set by SIGINT or SIGTERM (see EndOnSignals): the run ends after the capture
// under way, reports what it has and leaves nothing running.
void EndOnSignals();

// Runs the captures and prints the report; false when the soak could not run
// at all (no timing ever makes it fail).
bool RunSoak(Subject& subject, const std::vector<std::string>& words, const Options& options);

}  // namespace lusaflex::soak
