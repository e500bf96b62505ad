#pragma once
// Form1 over a fake desktop, wired as a back end wires it, with a lookup that
// only logs the word it would look up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dictionary.h"
#include "platform/fake/fake_desktop.h"
#include "ui/form1.h"
#include "ui/module_state.h"

namespace lusaflex::ui::testing {

class Form1Test : public ::testing::Test {
  protected:
    Form1Test() { desktop.Connect(form); }

    // Start-up as the program runs it, then a clean log.
    void Load() {
        form.Form_Load();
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
    Form1 form{desktop.controls(), desktop.services(), state, dictionary,
               [this] { desktop.log.Add("LookUpVerb(" + desktop.Text1.Text() + ")"); }};
};

}  // namespace lusaflex::ui::testing
