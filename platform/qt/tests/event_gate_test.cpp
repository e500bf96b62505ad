/*
 * Tests EventGate, which calls Form1Events handlers by name. A tick raised through Native while
 * Load's Form_Load runs does not run then, but a Direct call made from inside Form_Load runs at
 * once. A handler that throws is abandoned without the exception reaching the caller. After End,
 * neither Native nor Direct runs anything.
 */
#include "platform/qt/event_gate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/failure.h"

namespace lusaflex::platform::qt {
namespace {

// Handlers that write down what ran; Form_Load and Timer1_Timer can be given
// bodies to see what happens inside them.
struct Handlers final : Form1Events {
    // Names of the handlers in the order they ran, the only record the tests compare.
    std::vector<std::string> ran;
    // Optional bodies run after the name is recorded, so a test can raise further events or throw
    // from inside a handler.
    std::function<void()> onLoad, onTimer;

    void Form_Load() override { ran.push_back("Form_Load"); if (onLoad) onLoad(); }
    void Timer1_Timer() override { ran.push_back("Timer1_Timer"); if (onTimer) onTimer(); }
    void Form_Resize() override { ran.push_back("Form_Resize"); }
    // The remaining handlers do nothing and record nothing, so only the three above can appear in
    // ran.
    void Form_QueryUnload(std::int16_t&, std::int16_t) override {}
    void Form_Terminate() override {}
    void Text1_KeyPress(std::int16_t&) override {}
    void Picture1_MouseDown(std::int16_t, std::int16_t, Twips, Twips) override {}
    void Picture1_MouseMove(std::int16_t, std::int16_t, Twips, Twips) override {}
    void Picture2_MouseMove(std::int16_t, std::int16_t, Twips, Twips) override {}
    void Picture2_MouseDown(std::int16_t, std::int16_t, Twips, Twips) override {}
    void Picture2_Click() override {}
    void Picture3_MouseMove(std::int16_t, std::int16_t, Twips, Twips) override {}
    void Picture4_MouseMove(std::int16_t, std::int16_t, Twips, Twips) override {}
    void Picture5_MouseMove(std::int16_t, std::int16_t, Twips, Twips) override {}
    void Picture3_Click() override {}
    void Picture4_Click() override {}
    void Picture5_Click() override {}
    void VScroll1_Change() override {}
    void VScroll1_Scroll() override {}
    void hook20001_InputMessage(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void Icone1_TrayActivate() override {}
    void Icone1_TrayMenu() override {}
    void informa_Click(std::int16_t) override {}
    void shortcurt_Click() override {}
    void show_Click(std::int16_t) override {}
    void insthtm_Click(std::int16_t) override {}
    void instxt_Click(std::int16_t) override {}
    void atal_Click(std::int16_t) override {}
    void encerra_Click(std::int16_t) override {}
};

// Handlers as the gate takes them: a call to one Form1Events member, passed alongside the event's
// name.
const EventGate::Handler kTimer = [](Form1Events& f) { f.Timer1_Timer(); };
const EventGate::Handler kResize = [](Form1Events& f) { f.Form_Resize(); };

TEST(EventGate, StartUpHoldsBackOutsideEventsButNotTheOnesItSetsOff) {
    Handlers handlers;
    EventGate gate;
    gate.SetHandlers(&handlers);
    // Form_Load raises a tick through Native, as a timer firing during start-up would, and a
    // resize through Direct, as start-up's own call would.
    handlers.onLoad = [&] {
        gate.Native("Timer1_Timer", kTimer);   // a tick while start-up runs
        gate.Direct("Form_Resize", kResize);  // start-up minimising the window
    };
    gate.Load();
    gate.Native("Timer1_Timer", kTimer);
    // One Timer1_Timer appears, after Form_Resize: the tick raised inside Form_Load did not run
    // while start-up ran, while the resize it set off ran inside it.
    EXPECT_EQ(handlers.ran, (std::vector<std::string>{"Form_Load", "Form_Resize", "Timer1_Timer"}));
}

TEST(EventGate, FailureAbandonsOnlyItsOwnHandlerAndNothingRunsAfterTheEnd) {
    Handlers handlers;
    EventGate gate;
    gate.SetHandlers(&handlers);
    bool reachedAfterFailure = false;
    // The flag stays false because the throw leaves the body; what the test checks is that Native
    // returns without rethrowing.
    handlers.onTimer = [&] {
        throw PlatformError("clipboard busy");
        reachedAfterFailure = true;
    };
    EXPECT_NO_THROW(gate.Native("Timer1_Timer", kTimer));
    // A std::logic_error is absorbed the same way as a PlatformError.
    handlers.onTimer = [] { throw std::logic_error("a fault of ours"); };
    EXPECT_NO_THROW(gate.Native("Timer1_Timer", kTimer));
    EXPECT_FALSE(reachedAfterFailure);

    // After End, both kinds of call are ignored, so ran keeps only the two ticks from before.
    gate.End();
    gate.Native("Timer1_Timer", kTimer);
    gate.Direct("Form_Resize", kResize);
    EXPECT_EQ(handlers.ran, (std::vector<std::string>{"Timer1_Timer", "Timer1_Timer"}));
}

}  // namespace
}  // namespace lusaflex::platform::qt
