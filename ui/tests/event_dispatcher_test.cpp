// The door the back ends' native events go through: which control's event
// reaches which handler, start-up holding back what comes from outside, the
// failure policy, the close sequence and the end.
#include "ui/event_dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "ui/form1_layout.h"
#include "ui/tests/recording_handlers.h"

namespace lusaflex::ui {
namespace {

using testing::Call;
using testing::Recorder;
using Ran = std::vector<std::string>;

struct Event {
    const char* what;
    std::function<void(EventDispatcher&)> raise;
    std::string handler;  // the call it should make
};

// Every event that comes from outside, one of each kind of control.
const std::vector<Event>& OutsideEvents() {
    static const std::vector<Event> events{
        {"pointer over a button", [](EventDispatcher& d) { d.MouseMove("Picture3", 0, 1, 15, 30); },
         "Picture3_MouseMove(0,1,15,30)"},
        {"press on the drag bar",
         [](EventDispatcher& d) { d.MouseDown("Picture1", 1, 0, 7.5f, 0); },
         "Picture1_MouseDown(1,0,7.5,0)"},
        {"click on the result pane", [](EventDispatcher& d) { d.Click("Picture2"); },
         "Picture2_Click"},
        {"key typed",
         [](EventDispatcher& d) {
             std::int16_t key = 'a';
             d.KeyPress(key);
         },
         "Text1_KeyPress(97)"},
        {"scroll bar arrow", [](EventDispatcher& d) { d.ScrollChange(Origin::Outside); },
         "VScroll1_Change"},
        {"thumb dragged", [](EventDispatcher& d) { d.Scroll(); }, "VScroll1_Scroll"},
        {"minimised by the user", [](EventDispatcher& d) { d.Resize(Origin::Outside); },
         "Form_Resize"},
        {"timer tick", [](EventDispatcher& d) { d.Tick(); }, "Timer1_Timer"},
        {"menu item chosen", [](EventDispatcher& d) { d.MenuItem("atal", 4); }, "atal_Click(4)"},
        {"hook press",
         [](EventDispatcher& d) {
             d.InputMessage({platform::Pressed::RightButton,
                             platform::Held::Control | platform::Held::RightButton});
         },
         "hook20001_InputMessage(1,9)"},
        {"tray icon clicked", [](EventDispatcher& d) { d.TrayActivate(); }, "Icone1_TrayActivate"},
        {"tray menu asked for", [](EventDispatcher& d) { d.TrayMenu(); }, "Icone1_TrayMenu"},
    };
    return events;
}

// The events the program sets off itself.
const std::vector<Event>& ProgramEvents() {
    static const std::vector<Event> events{
        {"value written", [](EventDispatcher& d) { d.ScrollChange(Origin::Program); },
         "VScroll1_Change"},
        {"state set", [](EventDispatcher& d) { d.Resize(Origin::Program); }, "Form_Resize"},
    };
    return events;
}

class EventDispatcherTest : public ::testing::Test {
  protected:
    EventDispatcherTest() { dispatcher.Attach(&handlers); }

    Recorder handlers;
    int leaves = 0;
    EventDispatcher dispatcher{[this] { ++leaves; }};
};

TEST_F(EventDispatcherTest, EveryEventReachesItsOwnHandlerWithItsArguments) {
    for (const auto* events : {&OutsideEvents(), &ProgramEvents()}) {
        for (const Event& event : *events) {
            SCOPED_TRACE(event.what);
            handlers.ran.clear();
            event.raise(dispatcher);
            EXPECT_EQ(handlers.ran, Ran{event.handler});
        }
    }
    std::int16_t key = 13;
    dispatcher.KeyPress(key);
    EXPECT_EQ(key, 0) << "the handler swallowing the key tells the back end";
}

TEST_F(EventDispatcherTest, EachPictureBoxOfTheLayoutReachesOnlyItsOwnHandlers) {
    struct Row {
        const char* control;
        std::string move, down, click;  // empty: no handler
    };
    const Row rows[] = {
        {"Picture1", "Picture1_MouseMove(2,1,30.5,45)", "Picture1_MouseDown(2,1,30.5,45)", ""},
        {"Picture2", "Picture2_MouseMove(2,1,30.5,45)", "Picture2_MouseDown(2,1,30.5,45)",
         "Picture2_Click"},
        {"Picture3", "Picture3_MouseMove(2,1,30.5,45)", "", "Picture3_Click"},
        {"Picture4", "Picture4_MouseMove(2,1,30.5,45)", "", "Picture4_Click"},
        {"Picture5", "Picture5_MouseMove(2,1,30.5,45)", "", "Picture5_Click"},
    };
    const auto ranOnly = [](const std::string& call) { return call.empty() ? Ran{} : Ran{call}; };
    std::size_t boxes = 0;
    for (const auto& control : Form1Layout().controls) {
        if (control.kind != platform::ControlKind::PictureBox) continue;
        SCOPED_TRACE(control.name);
        const auto row = std::ranges::find(rows, control.name, &Row::control);
        ASSERT_NE(row, std::end(rows)) << "a picture box nothing routes";
        ++boxes;

        handlers.ran.clear();
        dispatcher.MouseMove(control.name, 2, 1, 30.5f, 45);
        EXPECT_EQ(handlers.ran, ranOnly(row->move));
        handlers.ran.clear();
        dispatcher.MouseDown(control.name, 2, 1, 30.5f, 45);
        EXPECT_EQ(handlers.ran, ranOnly(row->down));
        handlers.ran.clear();
        dispatcher.Click(control.name);
        EXPECT_EQ(handlers.ran, ranOnly(row->click));
    }
    EXPECT_EQ(boxes, std::size(rows));

    handlers.ran.clear();
    for (const char* other : {"Text1", "Picture6", ""}) {
        dispatcher.MouseMove(other, 0, 0, 0, 0);
        dispatcher.MouseDown(other, 1, 0, 0, 0);
        dispatcher.Click(other);
    }
    EXPECT_EQ(handlers.ran, Ran{}) << "no control but a picture box has these handlers";
}

TEST_F(EventDispatcherTest, EveryMenuItemOfBothMenusReachesItsOwnHandlerWithItsIndex) {
    std::size_t items = 0;
    for (const auto& menu : Form1Layout().menus) {
        for (const auto& item : menu.items) {
            SCOPED_TRACE(item.name);
            handlers.ran.clear();
            dispatcher.MenuItem(item.name, item.index);
            const std::string handler = item.name + "_Click";
            EXPECT_EQ(handlers.ran, Ran{item.index ? Call(handler, *item.index) : Call(handler)});
            ++items;
        }
    }
    EXPECT_EQ(items, 7u);

    handlers.ran.clear();
    dispatcher.MenuItem("sobre", std::nullopt);
    dispatcher.MenuItem("menua", 0);
    EXPECT_EQ(handlers.ran, Ran{}) << "an item without a handler runs nothing";
}

TEST_F(EventDispatcherTest, StartUpHoldsBackOutsideEventsButRunsTheOnesItSetsOff) {
    handlers.during["Form_Load"] = [&] {
        for (const Event& event : OutsideEvents()) event.raise(dispatcher);
        for (const Event& event : ProgramEvents()) event.raise(dispatcher);
    };
    dispatcher.Load();
    Ran expected{"Form_Load"};
    for (const Event& event : ProgramEvents()) expected.push_back(event.handler);
    EXPECT_EQ(handlers.ran, expected) << "held back means dropped, not run later";

    handlers.ran.clear();
    dispatcher.Tick();
    EXPECT_EQ(handlers.ran, Ran{"Timer1_Timer"}) << "once start-up is over";
}

TEST_F(EventDispatcherTest, CloseWhileStartUpRunsAsksNothingAndEnds) {
    // The window goes without Form_QueryUnload, whose question is an outside event.
    bool closed = false;
    handlers.during["Form_Load"] = [&] { closed = dispatcher.Close(CloseReason::Session); };
    dispatcher.Load();
    EXPECT_TRUE(closed);
    EXPECT_EQ(handlers.ran, (Ran{"Form_Load", "Form_Terminate"}));
    EXPECT_TRUE(dispatcher.Ended());
}

TEST_F(EventDispatcherTest, NothingRunsBeforeHandlersAreAttached) {
    dispatcher.Attach(nullptr);
    for (const auto* events : {&OutsideEvents(), &ProgramEvents()}) {
        for (const Event& event : *events) event.raise(dispatcher);
    }
    dispatcher.Load();
    dispatcher.Attach(&handlers);
    EXPECT_EQ(handlers.ran, Ran{});
    dispatcher.Tick();
    EXPECT_EQ(handlers.ran, Ran{"Timer1_Timer"});
}

TEST_F(EventDispatcherTest, AFailureAbandonsOnlyItsOwnHandlerAndNeverReachesTheBackEnd) {
    struct Row {
        const char* what;
        std::function<void()> fail;
        std::string logged;
    };
    const Row rows[] = {
        {"a platform failure", [] { throw platform::PlatformError("clipboard busy"); }, ""},
        {"a fault of ours", [] { throw std::logic_error("index out of range"); },
         "lusaflex: Picture4_Click: index out of range\n"},
        {"anything else", [] { throw 42; }, "lusaflex: Picture4_Click: falha desconhecida\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        handlers.ran.clear();
        bool reachedAfterFailure = false;
        handlers.during["Picture4_Click"] = [&] {
            row.fail();
            reachedAfterFailure = true;
        };
        ::testing::internal::CaptureStderr();
        EXPECT_NO_THROW(dispatcher.Click("Picture4"));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), row.logged);
        EXPECT_FALSE(reachedAfterFailure);

        dispatcher.Tick();
        EXPECT_EQ(handlers.ran, (Ran{"Picture4_Click", "Timer1_Timer"}));
    }
}

TEST_F(EventDispatcherTest, AFailureInAnEventAHandlerSetOffStaysInsideThatEvent) {
    bool startUpWentOn = false;
    handlers.during["Form_Resize"] = [] { throw platform::PlatformError("hidden"); };
    handlers.during["Form_Load"] = [&] {
        dispatcher.Resize(Origin::Program);
        startUpWentOn = true;
    };
    dispatcher.Load();
    EXPECT_TRUE(startUpWentOn);
    EXPECT_EQ(handlers.ran, (Ran{"Form_Load", "Form_Resize"}));
}

TEST_F(EventDispatcherTest, NothingRunsAfterTheEndWhichLeavesTheLoopOnce) {
    dispatcher.End();
    dispatcher.End();
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(dispatcher.Ended());

    for (const auto* events : {&OutsideEvents(), &ProgramEvents()}) {
        for (const Event& event : *events) event.raise(dispatcher);
    }
    dispatcher.Load();
    bool unloaded = false;
    EXPECT_TRUE(dispatcher.Close(CloseReason::User, [&] { unloaded = true; })) << "the window goes";
    EXPECT_FALSE(unloaded);
    EXPECT_EQ(handlers.ran, Ran{});
    EXPECT_EQ(leaves, 1);
}

TEST_F(EventDispatcherTest, CloseAsksThenUnloadsTerminatesAndEndsOnceForEveryReason) {
    const std::pair<CloseReason, std::int16_t> reasons[] = {
        {CloseReason::User, 0}, {CloseReason::Session, 2}, {CloseReason::TaskManager, 3}};
    for (const auto& [reason, value] : reasons) {
        SCOPED_TRACE(value);
        Recorder recorder;
        int left = 0;
        EventDispatcher closing([&] {
            recorder.ran.push_back("leave");
            ++left;
        });
        closing.Attach(&recorder);
        EXPECT_TRUE(closing.Close(reason, [&] { recorder.ran.push_back("unload"); }));
        EXPECT_EQ(recorder.ran,
                  (Ran{Call("Form_QueryUnload", value), "unload", "Form_Terminate", "leave"}));
        EXPECT_TRUE(closing.Ended());

        EXPECT_TRUE(closing.Close(reason));
        closing.Tick();
        EXPECT_EQ(recorder.ran.size(), 4u) << "after the end nothing is asked again";
        EXPECT_EQ(left, 1);
    }
}

TEST_F(EventDispatcherTest, ACancelledCloseKeepsTheWindowAndTheProgram) {
    handlers.cancel = 1;
    bool unloaded = false;
    EXPECT_FALSE(dispatcher.Close(CloseReason::User, [&] { unloaded = true; }));
    EXPECT_FALSE(unloaded);
    EXPECT_FALSE(dispatcher.Ended());
    EXPECT_EQ(leaves, 0);
    dispatcher.Tick();
    EXPECT_EQ(handlers.ran, (Ran{"Form_QueryUnload(0)", "Timer1_Timer"}));

    handlers.cancel = 0;
    EXPECT_TRUE(dispatcher.Close(CloseReason::TaskManager));
    EXPECT_EQ(handlers.ran.back(), "Form_Terminate");
    EXPECT_EQ(leaves, 1);
}

}  // namespace
}  // namespace lusaflex::ui
