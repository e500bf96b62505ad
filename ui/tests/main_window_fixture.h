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

namespace lusaflex::ui::testing {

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
    MainWindow form{desktop.controls(), desktop.services(), state, dictionary,
                    [this] { desktop.log.Add("LookUpVerb(" + desktop.searchEntry.Text() + ")"); }};
};

}  // namespace lusaflex::ui::testing
