#pragma once
// A desktop of its own for one test: a virtual X server on a free display
// number, optionally a tray host and a window manager, a home and a runtime
// directory in a fresh temporary folder. Everything it started is ended and
// the folder removed when it goes, whatever the test's outcome.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "temporary_folder.h"
#include "x_probe.h"

namespace lusaflex::desktop_test {

using namespace std::chrono_literals;

// Polls until the condition holds or the time is up; returns the last answer.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 10s);

class VirtualDesktop {
  public:
    struct Options {
        bool trayHost = true;
        bool windowManager = false;
    };

    explicit VirtualDesktop(Options options);
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    const std::string& display() const { return display_; }
    const std::filesystem::path& folder() const { return folder_; }
    // DISPLAY, HOME and the XDG folders of this desktop.
    const Environment& environment() const { return env_; }
    XProbe& probe() { return *probe_; }

    // Starts a program on this desktop; it is ended with the desktop.
    ChildProcess& Start(const std::vector<std::string>& argv);
    // Runs xdotool with these arguments and waits for it.
    void Xdotool(const std::vector<std::string>& args);
    std::string ClipboardText();
    void SetClipboardText(const std::string& text);
    // The primary selection (PRIMARY): what is selected, without a copy.
    std::string PrimaryText();
    // Selects text as an application would, held by xclip.
    void SetPrimaryText(const std::string& text);
    // Puts a small PNG picture on the clipboard, and no text.
    void SetClipboardImage();
    // Saves the whole screen as <name>.png in the build's folder of screenshots,
    // for a person to look at.
    void Screenshot(const std::string& name);

  private:
    std::string SelectionText(const std::string& selection);
    void SetSelectionText(const std::string& selection, const std::string& text);

    // Removed last, also when the constructor fails half-way.
    TemporaryFolder folderOwner_{"lusaflex-e2e"};
    const std::filesystem::path& folder_ = folderOwner_.path;
    std::string display_;
    Environment env_;
    std::unique_ptr<ChildProcess> server_;
    std::vector<std::unique_ptr<ChildProcess>> children_;
    std::unique_ptr<XProbe> probe_;
};

}  // namespace lusaflex::desktop_test
