// A capture asked for by the trigger: what runs, in which order, for a source
// that types into the application under the pointer and for one that only
// reads the selection; the terminal rule; a failing capture.
#include <string>
#include <vector>

#include "capture/terminal_windows.h"
#include "capture_fixture.h"

namespace lusaflex::capture::testing {
namespace {

using namespace std::string_literals;
using Calls = std::vector<std::string>;

const Calls kRestore = {"restoreWindow"};

Calls Then(Calls first, const Calls& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

TEST_F(CaptureTest, ARequestFetchesTheWordAndBringsTheWindowBack) {
    struct Row {
        const char* what;
        bool types;
        Calls expected;
    };
    const Row rows[] = {
        {"a source that types: the window under the pointer is asked first", true,
         Then({"WindowManager.WindowClassUnderPointer", "wordSource.BeginFetch"}, kRestore)},
        {"a source that reads the selection", false, Then({"wordSource.BeginFetch"}, kRestore)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        platform::fake::FakeWordSource source(desktop.log, row.types);
        desktop.form.visible = false;  // hidden in the tray
        desktop.form.windowState = platform::kMinimized;
        desktop.searchEntry.SetText("antes");
        state.capturePending = false;
        ClearLog();

        capture.OnCaptureRequested(source);

        EXPECT_EQ(calls(), row.expected);
        EXPECT_EQ(desktop.searchEntry.Text(), "antes") << "the entry waits for the pick-up";
        EXPECT_FALSE(capture.captureBusy);
        EXPECT_TRUE(state.capturePending);

        source.text = "fazer";
        ClearLog();
        capture.OnCaptureTimer();
        EXPECT_EQ(calls(), (Calls{"wordSource.Text", "wordSource.Text", "searchEntry.Text=fazer",
                                  "LookUpVerb(fazer)"}));
    }
}

TEST(TerminalWindowClass, TerminalsAreKnownByAnyOfTheirNamesInAnyCase) {
    const std::pair<std::string, bool> rows[] = {
        {"xterm", true},
        {"XTerm", true},
        {"urxvt\0URxvt"s, true},
        {"gnome-terminal-server\0Gnome-terminal"s, true},
        {"konsole\0konsole"s, true},
        {"xfce4-terminal\0Xfce4-terminal"s, true},
        {"mate-terminal", true},
        {"terminator\0Terminator"s, true},
        {"kitty", true},
        {"Alacritty\0Alacritty"s, true},
        {"tilix", true},
        {"lxterminal", true},
        {"qterminal", true},
        {"st\0St"s, true},
        {"mintty", true},
        {"ConsoleWindowClass", true},
        {"CASCADIA_HOSTING_WINDOW_CLASS", true},
        {"navigator\0Firefox"s, false},
        {"gedit\0Gedit"s, false},
        {"Notepad", false},
        {"", false},
        {"stalonetray", false},  // starts like "st"
        {"xtermx", false},       // whole names only
        {"libreoffice\0libreoffice-writer"s, false},
    };
    for (const auto& [names, terminal] : rows) {
        SCOPED_TRACE(names);
        EXPECT_EQ(IsTerminalWindowClass(names), terminal);
    }
}

TEST_F(CaptureTest, ATerminalGetsNothingTypedButItsSelectionCanBeRead) {
    desktop.windowManager.windowClass = "xterm\0XTerm"s;

    capture.OnCaptureRequested(desktop.wordSource);
    EXPECT_EQ(calls(), (Calls{"WindowManager.WindowClassUnderPointer", "Dialogs.Beep"}));
    EXPECT_TRUE(desktop.captureTrigger.running) << "the trigger stays on for other windows";
    EXPECT_FALSE(capture.captureBusy);
    EXPECT_FALSE(state.capturePending);

    ClearLog();
    capture.OnCaptureRequested(selection);
    EXPECT_EQ(calls(), Then({"wordSource.BeginFetch"}, kRestore)) << "nothing is typed";
    EXPECT_TRUE(state.capturePending);
}

TEST_F(CaptureTest, AFailingCaptureStopsTheTriggerAndBeeps) {
    struct Row {
        const char* what;
        void (*breakIt)(platform::fake::FakeDesktop&, bool& restoreFails);
        const char* failingCall;
    };
    const Row rows[] = {
        {"fetching", [](auto& d, bool&) { d.wordSource.FailOn("BeginFetch"); },
         "wordSource.BeginFetch"},
        {"asking for the window under the pointer",
         [](auto& d, bool&) { d.windowManager.FailOn("WindowClassUnderPointer"); },
         "WindowManager.WindowClassUnderPointer"},
        {"bringing the window back", [](auto&, bool& fails) { fails = true; }, "restoreWindow"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        platform::fake::FakeDesktop d;
        d.captureTrigger.running = true;
        CaptureState s;
        bool restoreFails = false;
        WordCapture w(
            d.controls(), d.services(), s, [] {}, RestoreLogged(d.log, &restoreFails));
        w.OnCaptureRequested(d.wordSource);  // an earlier capture still waits
        d.log.Clear();
        row.breakIt(d, restoreFails);

        w.OnCaptureRequested(d.wordSource);

        const auto& log = d.log.calls();
        const int failed = d.log.IndexOf(row.failingCall);
        ASSERT_GE(failed, 0);
        EXPECT_EQ(Calls(log.begin() + failed + 1, log.end()),
                  (Calls{"captureTrigger.Stop", "Dialogs.Beep"}))
            << "nothing of the capture runs after the failing step";
        EXPECT_FALSE(d.captureTrigger.running);
        EXPECT_TRUE(w.captureBusy) << "the pick-up stays idle until the next report";
        EXPECT_TRUE(s.capturePending);

        w.OnNonCapturePress();
        EXPECT_FALSE(w.captureBusy) << "any later report sets it free";
    }
}

TEST_F(CaptureTest, ALaterRequestTakesItsWordFromItsOwnSource) {
    capture.OnCaptureRequested(desktop.wordSource);
    capture.OnCaptureRequested(selection);  // before the copy arrived
    desktop.wordSource.text = "copiado";
    selection.text = "selecionado de novo";
    capture.OnCaptureTimer();
    EXPECT_EQ(desktop.searchEntry.Text(), "selecionado");
    EXPECT_FALSE(state.capturePending);
}

}  // namespace
}  // namespace lusaflex::capture::testing
