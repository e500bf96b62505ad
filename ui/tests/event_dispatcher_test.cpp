// The door the back ends' native events go through: which control's event
// reaches which handler, start-up holding back what comes from outside, the
// failure policy, the close sequence and the end.
#include "ui/event_dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/fake/fake_companions.h"
#include "ui/main_window_layout.h"
#include "ui/tests/recording_handlers.h"

namespace lusaflex::ui {
namespace {

using testing::Call;
using testing::Recorder;

// A source that reads the selection, as the command's request names.
platform::WordSource& SelectionSource() {
    static platform::fake::CallLog log;
    static platform::fake::FakeWordSource selection(log, false);
    return selection;
}
using Ran = std::vector<std::string>;

struct Event {
    const char* what;
    std::function<void(EventDispatcher&)> raise;
    std::string handler;  // the call it should make
};

// Every event that comes from outside, one of each kind of control.
const std::vector<Event>& OutsideEvents() {
    static const std::vector<Event> events{
        {"pointer over a button",
         [](EventDispatcher& d) { d.MouseMove("searchButton", 0, 1, 15, 30); },
         "OnSearchButtonMouseMove(0,1,15,30)"},
        {"press on the drag bar",
         [](EventDispatcher& d) { d.MouseDown("titleStrip", 1, 0, 7.5f, 0); },
         "OnTitleStripMouseDown(1,0,7.5,0)"},
        {"click on the result pane", [](EventDispatcher& d) { d.Click("resultPane"); },
         "OnResultPaneClicked"},
        {"key typed",
         [](EventDispatcher& d) {
             std::int16_t key = 'a';
             d.KeyPress(key);
         },
         "OnSearchEntryKeyPress(97)"},
        {"scroll bar arrow", [](EventDispatcher& d) { d.ScrollChange(Origin::Outside); },
         "OnScrollBarChange"},
        {"thumb dragged", [](EventDispatcher& d) { d.Scroll(); }, "OnScrollBarScroll"},
        {"minimised by the user", [](EventDispatcher& d) { d.Resize(Origin::Outside); },
         "OnResize"},
        {"timer tick", [](EventDispatcher& d) { d.Tick(); }, "OnCaptureTimer"},
        {"menu item chosen", [](EventDispatcher& d) { d.MenuItem("captureKeys", 4); },
         "OnCaptureToggle(4)"},
        {"capture requested", [](EventDispatcher& d) { d.CaptureRequested(SelectionSource()); },
         "OnCaptureRequested(0)"},
        {"a press that asks for no capture", [](EventDispatcher& d) { d.NonCapturePress(); },
         "OnNonCapturePress"},
        {"tray icon clicked", [](EventDispatcher& d) { d.TrayActivate(); }, "OnTrayIconActivated"},
        {"tray menu asked for", [](EventDispatcher& d) { d.TrayMenu(); }, "OnTrayIconMenu"},
    };
    return events;
}

// The events the program sets off itself.
const std::vector<Event>& ProgramEvents() {
    static const std::vector<Event> events{
        {"value written", [](EventDispatcher& d) { d.ScrollChange(Origin::Program); },
         "OnScrollBarChange"},
        {"state set", [](EventDispatcher& d) { d.Resize(Origin::Program); }, "OnResize"},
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
        {"titleStrip", "OnTitleStripMouseMove(2,1,30.5,45)", "OnTitleStripMouseDown(2,1,30.5,45)",
         ""},
        {"resultPane", "OnResultPaneMouseMove(2,1,30.5,45)", "OnResultPaneMouseDown(2,1,30.5,45)",
         "OnResultPaneClicked"},
        {"searchButton", "OnSearchButtonMouseMove(2,1,30.5,45)", "", "OnSearchClicked"},
        {"menuButton", "OnMenuButtonMouseMove(2,1,30.5,45)", "", "OnMenuButtonClicked"},
        {"hideButton", "OnHideButtonMouseMove(2,1,30.5,45)", "", "OnHideClicked"},
    };
    const auto ranOnly = [](const std::string& call) { return call.empty() ? Ran{} : Ran{call}; };
    std::size_t boxes = 0;
    for (const auto& control : MainWindowLayout().controls) {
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
    for (const char* other : {"searchEntry", "Picture6", ""}) {
        dispatcher.MouseMove(other, 0, 0, 0, 0);
        dispatcher.MouseDown(other, 1, 0, 0, 0);
        dispatcher.Click(other);
    }
    EXPECT_EQ(handlers.ran, Ran{}) << "no control but a picture box has these handlers";
}

TEST_F(EventDispatcherTest, EveryMenuItemOfBothMenusReachesItsOwnHandlerWithItsIndex) {
    const std::map<std::string, std::string> handlerOf = {
        {"instructions", "OnInstructionsClicked"},
        {"createShortcut", "OnCreateShortcutClicked"},
        {"show", "OnShowClicked"},
        {"helpHtml", "OnHelpHtmlClicked"},
        {"helpText", "OnHelpTextClicked"},
        {"captureKeys", "OnCaptureToggle"},
        {"quit", "OnQuitClicked"},
    };
    std::size_t items = 0;
    for (const auto& menu : MainWindowLayout().menus) {
        for (const auto& item : menu.items) {
            SCOPED_TRACE(item.name);
            handlers.ran.clear();
            dispatcher.MenuItem(item.name, item.index);
            ASSERT_TRUE(handlerOf.count(item.name)) << "a menu item nothing routes";
            const std::string handler = handlerOf.at(item.name);
            EXPECT_EQ(handlers.ran, Ran{item.index ? Call(handler, *item.index) : Call(handler)});
            ++items;
        }
    }
    EXPECT_EQ(items, 7u);

    handlers.ran.clear();
    dispatcher.MenuItem("sobre", std::nullopt);
    dispatcher.MenuItem("menuButtonMenu", 0);
    EXPECT_EQ(handlers.ran, Ran{}) << "an item without a handler runs nothing";
}

TEST_F(EventDispatcherTest, StartUpHoldsBackOutsideEventsButRunsTheOnesItSetsOff) {
    handlers.during["OnLoad"] = [&] {
        for (const Event& event : OutsideEvents()) event.raise(dispatcher);
        for (const Event& event : ProgramEvents()) event.raise(dispatcher);
    };
    dispatcher.Load();
    Ran expected{"OnLoad"};
    for (const Event& event : ProgramEvents()) expected.push_back(event.handler);
    EXPECT_EQ(handlers.ran, expected) << "held back means dropped, not run later";

    handlers.ran.clear();
    dispatcher.Tick();
    EXPECT_EQ(handlers.ran, Ran{"OnCaptureTimer"}) << "once start-up is over";
}

TEST_F(EventDispatcherTest, CloseWhileStartUpRunsAsksNothingAndEnds) {
    // The window goes without OnCloseRequest, whose question is an outside event.
    bool closed = false;
    handlers.during["OnLoad"] = [&] { closed = dispatcher.Close(CloseReason::Session); };
    dispatcher.Load();
    EXPECT_TRUE(closed);
    EXPECT_EQ(handlers.ran, (Ran{"OnLoad", "OnTerminate"}));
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
    EXPECT_EQ(handlers.ran, Ran{"OnCaptureTimer"});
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
         "lusaflex: OnMenuButtonClicked: index out of range\n"},
        {"anything else", [] { throw 42; }, "lusaflex: OnMenuButtonClicked: falha desconhecida\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        handlers.ran.clear();
        bool reachedAfterFailure = false;
        handlers.during["OnMenuButtonClicked"] = [&] {
            row.fail();
            reachedAfterFailure = true;
        };
        ::testing::internal::CaptureStderr();
        EXPECT_NO_THROW(dispatcher.Click("menuButton"));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), row.logged);
        EXPECT_FALSE(reachedAfterFailure);

        dispatcher.Tick();
        EXPECT_EQ(handlers.ran, (Ran{"OnMenuButtonClicked", "OnCaptureTimer"}));
    }
}

TEST_F(EventDispatcherTest, AFailureInAnEventAHandlerSetOffStaysInsideThatEvent) {
    bool startUpWentOn = false;
    handlers.during["OnResize"] = [] { throw platform::PlatformError("hidden"); };
    handlers.during["OnLoad"] = [&] {
        dispatcher.Resize(Origin::Program);
        startUpWentOn = true;
    };
    dispatcher.Load();
    EXPECT_TRUE(startUpWentOn);
    EXPECT_EQ(handlers.ran, (Ran{"OnLoad", "OnResize"}));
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
                  (Ran{Call("OnCloseRequest", value), "unload", "OnTerminate", "leave"}));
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
    EXPECT_EQ(handlers.ran, (Ran{"OnCloseRequest(0)", "OnCaptureTimer"}));

    handlers.cancel = 0;
    EXPECT_TRUE(dispatcher.Close(CloseReason::TaskManager));
    EXPECT_EQ(handlers.ran.back(), "OnTerminate");
    EXPECT_EQ(leaves, 1);
}

}  // namespace
}  // namespace lusaflex::ui
