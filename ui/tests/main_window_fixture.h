#pragma once
// MainWindow over a fake desktop, wired as a back end wires it, with a lookup that
// only logs the word it would look up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dictionary.h"
#include "platform/fake/fake_desktop.h"
#include "ui/main_window.h"
#include "ui/module_state.h"
#include "ui/program_options.h"

namespace lusaflex::ui::testing {

// The program's directory and its icon as the system writes them.
#ifdef _WIN32
inline const std::string kProgramDir = "C:\\Lusaflex";
inline const std::string kIconFile = "C:\\Lusaflex\\ZEV.ico";
#else
inline const std::string kProgramDir = "/opt/Lusaflex";
inline const std::string kIconFile = "/opt/Lusaflex/ZEV.ico";
#endif
inline const ProgramOptions kOptions = MakeProgramOptions(kProgramDir, Desktop::Windows, {});

class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest() { desktop.Connect(form); }

    // Start-up as the program runs it, then a clean log.
    void Load() {
        form.OnLoad();
        desktop.log.Clear();
    }
    const std::vector<std::string>& calls() const { return desktop.log.calls(); }
    // The calls of the named controls and services, in order.
    std::vector<std::string> CallsOf(std::initializer_list<std::string_view> prefixes) const {
        std::vector<std::string> out;
        for (const auto& call : calls()) {
            for (const auto prefix : prefixes) {
                if (call.starts_with(prefix)) {
                    out.push_back(call);
                    break;
                }
            }
        }
        return out;
    }

    platform::fake::FakeDesktop desktop;
    ModuleState state;
    engine::Dictionary dictionary;
    MainWindow form{desktop.controls(),
                    desktop.services(),
                    kOptions,
                    state,
                    dictionary,
                    [this] { desktop.log.Add("LookUpVerb(" + desktop.searchEntry.Text() + ")"); }};
};

}  // namespace lusaflex::ui::testing
