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
    // Both fakes are function-local statics, so they are built on the first call and every later
    // call returns the same source, which outlives each event that names it.
    static platform::fake::CallLog log;
    static platform::fake::FakeWordSource selection(log, false);
    return selection;
}
using Ran = std::vector<std::string>;

// One row of a routing table: a label for the failure trace, the dispatcher call that raises the
// event, and the one call the Recorder should log for it.
struct Event {
    const char* what;
    std::function<void(EventDispatcher&)> raise;
    std::string handler;  // the call it should make
};

// Every event that comes from outside, one of each kind of control.
const std::vector<Event>& OutsideEvents() {
    // Built once and returned by reference. Each expected string is the Recorder's log format: a
    // click on the result pane with no left press before it logs -1, and U'a' logs as its code
    // point 97. A right press at 7.5 on the drag bar still logs the bare OnTitleStripPressed.
    static const std::vector<Event> events{
        {"pointer over a button", [](EventDispatcher& d) { d.PointerMoved(Box::SearchButton); },
         "OnPointerOver(SearchButton)"},
        {"press on the drag bar",
         [](EventDispatcher& d) { d.Pressed(Box::TitleStrip, MouseButton::Right, 7.5f); },
         "OnTitleStripPressed"},
        {"click on the result pane", [](EventDispatcher& d) { d.Clicked(Box::ResultPane); },
         "OnResultPaneClicked(-1)"},
        {"click on a button", [](EventDispatcher& d) { d.Clicked(Box::HideButton); },
         "OnHideClicked"},
        {"key typed", [](EventDispatcher& d) { d.KeyTyped(U'a'); }, "OnSearchEntryKey(97)"},
        {"scroll bar arrow", [](EventDispatcher& d) { d.ScrollChange(Origin::Outside); },
         "OnScrollBarChange"},
        {"thumb dragged", [](EventDispatcher& d) { d.Scroll(); }, "OnScrollBarScroll"},
        {"minimised by the user", [](EventDispatcher& d) { d.Resize(Origin::Outside); },
         "OnResize"},
        {"timer tick", [](EventDispatcher& d) { d.Tick(); }, "OnCaptureTimer"},
        {"menu command chosen",
         [](EventDispatcher& d) { d.MenuCommandChosen(MenuCommand::CaptureToggle); },
         "OnMenuCommand(CaptureToggle)"},
        {"capture requested", [](EventDispatcher& d) { d.CaptureRequested(SelectionSource()); },
         "OnCaptureRequested(0)"},
        {"a press that asks for no capture", [](EventDispatcher& d) { d.NonCapturePress(); },
         "OnNonCapturePress"},
        {"the captured word arrived", [](EventDispatcher& d) { d.CaptureWordArrived(); },
         "OnCaptureWordArrived"},
        {"tray icon clicked", [](EventDispatcher& d) { d.TrayActivate(); }, "OnTrayIconActivated"},
        {"tray menu asked for", [](EventDispatcher& d) { d.TrayMenu(); }, "OnTrayIconMenu"},
    };
    return events;
}

// The events the program sets off itself.
const std::vector<Event>& ProgramEvents() {
    // The same dispatcher calls as two outside rows, but with Origin::Program. Here they reach the
    // same handlers; the start-up test shows they are the ones still run while OnLoad is running.
    static const std::vector<Event> events{
        {"value written", [](EventDispatcher& d) { d.ScrollChange(Origin::Program); },
         "OnScrollBarChange"},
        {"state set", [](EventDispatcher& d) { d.Resize(Origin::Program); }, "OnResize"},
    };
    return events;
}

// Each test gets a fresh Recorder, already attached, and a dispatcher whose leave callback only
// counts its calls in leaves.
class EventDispatcherTest : public ::testing::Test {
  protected:
    EventDispatcherTest() { dispatcher.Attach(&handlers); }

    Recorder handlers;
    // Declared before dispatcher, so it is already zero when the dispatcher is built with the
    // lambda that increments it.
    int leaves = 0;
    EventDispatcher dispatcher{[this] { ++leaves; }};
};

TEST_F(EventDispatcherTest, EveryEventReachesItsOwnHandlerWithItsArguments) {
    // ran is cleared before each event, so each event must produce exactly one logged call and no
    // extra handler.
    for (const auto* events : {&OutsideEvents(), &ProgramEvents()}) {
        for (const Event& event : *events) {
            SCOPED_TRACE(event.what);
            handlers.ran.clear();
            event.raise(dispatcher);
            EXPECT_EQ(handlers.ran, Ran{event.handler});
        }
    }
    // The Recorder refuses the key unless entryTakes is set, and KeyTyped passes that answer back
    // as its return value. The second check uses a non-ASCII key.
    EXPECT_FALSE(dispatcher.KeyTyped(kEnterKey)) << "the handler's refusal reaches the back end";
    handlers.entryTakes = true;
    EXPECT_TRUE(dispatcher.KeyTyped(U'ç'));
}

// The fixture's dispatcher is shared by every row. Two clicks follow each setup: the first shows
// which press it used, and the second, always -1, shows the press was used up and cannot leak into
// the next row.
TEST_F(EventDispatcherTest, TheResultPanesClickActsAtTheHeightOfItsLeftPress) {
    struct Row {
        const char* what;
        std::function<void(EventDispatcher&)> before;  // then a click
        std::string clicked;
    };
    const Row rows[] = {
        {"left press", [](auto& d) { d.Pressed(Box::ResultPane, MouseButton::Left, 300); },
         "OnResultPaneClicked(300)"},
        {"no press", [](auto&) {}, "OnResultPaneClicked(-1)"},
        {"right press", [](auto& d) { d.Pressed(Box::ResultPane, MouseButton::Right, 300); },
         "OnResultPaneClicked(-1)"},
        {"left, then right press",
         [](auto& d) {
             d.Pressed(Box::ResultPane, MouseButton::Left, 300);
             // A middle press after a left press does not replace the left press's height, so the
             // click still gets 300 and not 500.
             d.Pressed(Box::ResultPane, MouseButton::Middle, 500);
         },
         "OnResultPaneClicked(300)"},
        {"left press on another box",
         [](auto& d) { d.Pressed(Box::TitleStrip, MouseButton::Left, 300); },
         "OnResultPaneClicked(-1)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.before(dispatcher);
        handlers.ran.clear();
        dispatcher.Clicked(Box::ResultPane);
        dispatcher.Clicked(Box::ResultPane);
        EXPECT_EQ(handlers.ran, (Ran{row.clicked, "OnResultPaneClicked(-1)"}))
            << "a press serves one click";
    }

    // The press is raised from inside OnLoad. Start-up holds it back, so the later click finds no
    // press and logs -1.
    handlers.during["OnLoad"] = [&] {
        dispatcher.Pressed(Box::ResultPane, MouseButton::Left, 300);
    };
    dispatcher.Load();
    handlers.ran.clear();
    dispatcher.Clicked(Box::ResultPane);
    EXPECT_EQ(handlers.ran, Ran{"OnResultPaneClicked(-1)"}) << "a press held back is no press";
}

// Walks the real layout's picture boxes and looks each one up in rows by name. The final count
// checks that every row was matched by some box. A right press at 45 reaches only the title
// strip's handler.
TEST_F(EventDispatcherTest, EachPictureBoxOfTheLayoutReachesOnlyItsOwnHandlers) {
    struct Row {
        const char* control;
        std::string move, down, click;  // empty: no handler
    };
    const Row rows[] = {
        {"titleStrip", "OnPointerOver(TitleStrip)", "OnTitleStripPressed", ""},
        {"resultPane", "OnPointerOver(ResultPane)", "", "OnResultPaneClicked(-1)"},
        {"searchButton", "OnPointerOver(SearchButton)", "", "OnSearchClicked"},
        {"menuButton", "OnPointerOver(MenuButton)", "", "OnMenuButtonClicked"},
        {"hideButton", "OnPointerOver(HideButton)", "", "OnHideClicked"},
    };
    // An empty expected string means the event must log nothing at all.
    const auto ranOnly = [](const std::string& call) { return call.empty() ? Ran{} : Ran{call}; };
    std::size_t boxes = 0;
    for (const auto& control : MainWindowLayout().controls) {
        if (control.kind != platform::ControlKind::PictureBox) continue;
        SCOPED_TRACE(control.name);
        const auto row = std::ranges::find(rows, control.name, &Row::control);
        ASSERT_NE(row, std::end(rows)) << "a picture box nothing routes";
        ++boxes;

        const auto box = BoxOfControl(control.name);
        ASSERT_TRUE(box) << "a picture box without its box";

        handlers.ran.clear();
        dispatcher.PointerMoved(*box);
        EXPECT_EQ(handlers.ran, ranOnly(row->move));
        handlers.ran.clear();
        dispatcher.Pressed(*box, MouseButton::Right, 45);
        EXPECT_EQ(handlers.ran, ranOnly(row->down));
        handlers.ran.clear();
        dispatcher.Clicked(*box);
        EXPECT_EQ(handlers.ran, ranOnly(row->click));
    }
    EXPECT_EQ(boxes, std::size(rows));

    // A non-picture control, an unknown name and the empty name all map to no Box.
    for (const char* other : {"searchEntry", "Picture6", ""}) {
        EXPECT_EQ(BoxOfControl(other), std::nullopt) << other << ": no box of these events";
    }
}

// Every item of every layout menu must map to a command, and that command must log the handler
// listed here. The total of 7 equals the size of this map.
TEST_F(EventDispatcherTest, EveryMenuItemOfBothMenusReachesItsCommand) {
    const std::map<std::string, std::string> handlerOf = {
        {"instructions", "OnMenuCommand(Instructions)"},
        {"createShortcut", "OnMenuCommand(CreateShortcut)"},
        {"show", "OnMenuCommand(Show)"},
        {"helpHtml", "OnMenuCommand(HelpHtml)"},
        {"helpText", "OnMenuCommand(HelpText)"},
        {"captureKeys", "OnMenuCommand(CaptureToggle)"},
        {"quit", "OnMenuCommand(Quit)"},
    };
    std::size_t items = 0;
    for (const auto& menu : MainWindowLayout().menus) {
        for (const auto& item : menu.items) {
            SCOPED_TRACE(item.name);
            handlers.ran.clear();
            const auto command = CommandOfItem(item.name);
            ASSERT_TRUE(command) << "a menu item without its command";
            dispatcher.MenuCommandChosen(*command);
            ASSERT_TRUE(handlerOf.count(item.name)) << "a menu item nothing routes";
            EXPECT_EQ(handlers.ran, Ran{handlerOf.at(item.name)});
            ++items;
        }
    }
    EXPECT_EQ(items, 7u);

    // An item with no handler and the menu's own name both give no command.
    EXPECT_EQ(CommandOfItem("sobre"), std::nullopt) << "an item without a handler";
    EXPECT_EQ(CommandOfItem("menuButtonMenu"), std::nullopt) << "the menu itself is no command";
}

TEST_F(EventDispatcherTest, StartUpHoldsBackOutsideEventsButRunsTheOnesItSetsOff) {
    // Raises every outside and then every program event from inside OnLoad.
    handlers.during["OnLoad"] = [&] {
        for (const Event& event : OutsideEvents()) event.raise(dispatcher);
        for (const Event& event : ProgramEvents()) event.raise(dispatcher);
    };
    dispatcher.Load();
    // OnLoad is logged before its hook runs. Only the program events follow it, in list order, and
    // the outside ones never appear later either.
    Ran expected{"OnLoad"};
    for (const Event& event : ProgramEvents()) expected.push_back(event.handler);
    EXPECT_EQ(handlers.ran, expected) << "held back means dropped, not run later";

    // A tick after Load returns runs normally, so the holding back lasts only while start-up is
    // running.
    handlers.ran.clear();
    dispatcher.Tick();
    EXPECT_EQ(handlers.ran, Ran{"OnCaptureTimer"}) << "once start-up is over";
}

TEST_F(EventDispatcherTest, CloseWhileStartUpRunsAsksNothingAndEnds) {
    // The window goes without OnCloseRequest, whose question is an outside event.
    bool closed = false;
    // Close returns true, meaning the window goes, without asking. OnTerminate follows OnLoad in
    // the log and the dispatcher ends.
    handlers.during["OnLoad"] = [&] { closed = dispatcher.Close(CloseReason::Session); };
    dispatcher.Load();
    EXPECT_TRUE(closed);
    EXPECT_EQ(handlers.ran, (Ran{"OnLoad", "OnTerminate"}));
    EXPECT_TRUE(dispatcher.Ended());
}

TEST_F(EventDispatcherTest, NothingRunsBeforeHandlersAreAttached) {
    // With no handlers attached, every event and even Load is dropped. Attaching again replays
    // nothing, and the next tick runs because no start-up hold was left open.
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
    // Three failure policies: a PlatformError is swallowed silently, a std::exception is logged to
    // stderr as the program name, handler and what(), and any other thrown value is logged with a
    // fixed message.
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
        // Replaced on each row. The Recorder logs the call before the hook throws, so
        // OnMenuButtonClicked still appears, while the line after the throw never runs.
        handlers.during["OnMenuButtonClicked"] = [&] {
            row.fail();
            reachedAfterFailure = true;
        };
        ::testing::internal::CaptureStderr();
        EXPECT_NO_THROW(dispatcher.Clicked(Box::MenuButton));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), row.logged);
        EXPECT_FALSE(reachedAfterFailure);

        // The next event still dispatches normally after the failure.
        dispatcher.Tick();
        EXPECT_EQ(handlers.ran, (Ran{"OnMenuButtonClicked", "OnCaptureTimer"}));
    }
}

// The resize raised inside OnLoad throws. The failure is caught at that nested dispatch, so
// OnLoad's own hook goes on to its next line.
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
    // Ending twice calls the leave callback only once.
    dispatcher.End();
    dispatcher.End();
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(dispatcher.Ended());

    for (const auto* events : {&OutsideEvents(), &ProgramEvents()}) {
        for (const Event& event : *events) event.raise(dispatcher);
    }
    dispatcher.Load();
    bool unloaded = false;
    // After the end, Close still reports that the window goes, but it runs neither the unload
    // callback nor any handler.
    EXPECT_TRUE(dispatcher.Close(CloseReason::User, [&] { unloaded = true; })) << "the window goes";
    EXPECT_FALSE(unloaded);
    EXPECT_EQ(handlers.ran, Ran{});
    EXPECT_EQ(leaves, 1);
}

TEST_F(EventDispatcherTest, CloseAsksThenUnloadsTerminatesAndEndsOnceForEveryReason) {
    // Pairs each reason with the text the Recorder logs for it.
    const std::pair<CloseReason, const char*> reasons[] = {
        {CloseReason::User, "User"},
        {CloseReason::Session, "Session"},
        {CloseReason::TaskManager, "TaskManager"}};
    for (const auto& [reason, value] : reasons) {
        SCOPED_TRACE(value);
        // A fresh Recorder and dispatcher per reason, because the fixture's dispatcher would stay
        // ended after the first pass.
        Recorder recorder;
        int left = 0;
        EventDispatcher closing([&] {
            recorder.ran.push_back("leave");
            ++left;
        });
        closing.Attach(&recorder);
        EXPECT_TRUE(closing.Close(reason, [&] { recorder.ran.push_back("unload"); }));
        // The order kept: ask OnCloseRequest with the reason, run unload, OnTerminate, then leave
        // the loop.
        EXPECT_EQ(recorder.ran,
                  (Ran{Call("OnCloseRequest", value), "unload", "OnTerminate", "leave"}));
        EXPECT_TRUE(closing.Ended());

        // A second Close and a tick after the end add nothing to the log, and leave is not called
        // again.
        EXPECT_TRUE(closing.Close(reason));
        closing.Tick();
        EXPECT_EQ(recorder.ran.size(), 4u) << "after the end nothing is asked again";
        EXPECT_EQ(left, 1);
    }
}

}  // namespace
}  // namespace lusaflex::ui
