// A capture asked for by the trigger: what runs, in which order, for a source
// that types into the application under the pointer and for one that only
// reads the selection; the terminal rule; a failing capture.
#include <functional>
#include <string>
#include <vector>

#include "capture/terminal_windows.h"
#include "capture_fixture.h"

namespace lusaflex::capture::testing {
namespace {

using namespace std::string_literals;
using Calls = std::vector<std::string>;

// The entry the logged restore callback writes when the window comes back.
const Calls kRestore = {"restoreWindow"};

// Takes the first list by value so it can be appended to and returned.
Calls Then(Calls first, const Calls& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// One pick-up of "fazer": Text is read twice (the emptiness check, then the copy), then the entry
// is set and the lookup runs.
const Calls kTakeFazer = {"wordSource.Text", "wordSource.Text", "searchEntry.Text=fazer",
                          "LookUpVerb(fazer)"};

// The window comes back only once the word can be had without it, and with
// the word's conjugation already in its pane when the word is there.
TEST_F(CaptureTest, ARequestFetchesTheWordAndBringsTheWindowBackWhenItsTimeHasCome) {
    using platform::FetchStart;
    // types: whether the source types into the application under the pointer. start: what
    // BeginFetch reports. onRequest: the calls logged by the request itself.
    struct Row {
        const char* what;
        bool types;
        FetchStart start;
        Calls onRequest;
        // After the word has reached the source: its arrival, or the next tick.
        Calls onWord;
    };
    // The application row asks for the window class and reads the clock as the start of the wait,
    // without restoring. The WordRead row picks up and then restores within the request. The
    // AwaitingWindow row restores at once, and its word comes on a later tick.
    const Row rows[] = {
        {"the application is asked: the window waits for its answer",
         true,
         FetchStart::AwaitingApplication,
         {"WindowManager.WindowClassUnderPointer", "wordSource.BeginFetch", "Clock.Read"},
         Then(kTakeFazer, kRestore)},
        {"a selection read at once: the window comes back with its word",
         false,
         FetchStart::WordRead,
         Then({"wordSource.BeginFetch"}, Then(kTakeFazer, kRestore)),
         {}},
        {"a word handed over only to the window: it comes back first", false,
         FetchStart::AwaitingWindow, Then({"wordSource.BeginFetch"}, kRestore), kTakeFazer},
    };
    // The fixture is shared by the rows, so the window, entry and pending flag are reset each
    // time.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        platform::fake::FakeWordSource source(desktop.log, row.types);
        source.fetchStart = row.start;
        // Only the WordRead row has its text before the request; in the others the pick-up finds
        // nothing until the word is set further down.
        if (row.start == FetchStart::WordRead) source.text = "fazer";
        desktop.form.visible = false;  // hidden in the tray
        desktop.form.windowState = platform::kMinimized;
        desktop.searchEntry.SetText("antes");
        state.capturePending = false;
        ClearLog();

        capture.OnCaptureRequested(source);

        EXPECT_EQ(calls(), row.onRequest);
        // captureBusy is cleared as soon as BeginFetch returns, so later arrivals and ticks are
        // not blocked.
        EXPECT_FALSE(capture.captureBusy);
        // The WordRead row finishes within the request, so it has no later step to check.
        if (row.onWord.empty()) continue;
        EXPECT_EQ(desktop.searchEntry.Text(), "antes") << "the entry waits for the word";
        EXPECT_TRUE(state.capturePending);

        source.text = "fazer";
        ClearLog();
        // Both handlers run PickUp and then BringWindowBack; the arrival fits the application row
        // and a tick fits the window-first row.
        row.start == FetchStart::AwaitingApplication ? capture.OnCaptureWordArrived()
                                                     : capture.OnCaptureTimer();
        EXPECT_EQ(calls(), row.onWord);
        EXPECT_FALSE(state.capturePending);

        // With the pick-up done and the window back, neither handler finds anything left to do.
        ClearLog();
        capture.OnCaptureTimer();
        capture.OnCaptureWordArrived();
        EXPECT_EQ(calls(), Calls{}) << "one pick-up and one return per capture";
    }
}

// An application that never answers (nothing to copy there, or copied no
// text) keeps the window away for the bound only; its word is still taken
// whenever it comes, as ever.
TEST_F(CaptureTest, TheWindowComesBackAfterTheBoundWhenTheApplicationDoesNotAnswer) {
    // The window returns on the first tick whose reading is at least 1 s after the request's
    // reading. Row one: 43201.0 minus 43200.0 is 1.0 at index 4. Row two: a negative difference
    // gets a day's seconds added, so 0.1 gives about 0.4, 0.35 about 0.65 and 0.75 about 1.05, at
    // index 3.
    struct Row {
        const char* what;
        float requestedAt;
        std::vector<float> ticks;  // the clock at each tick
        std::size_t returnsAtTick;
    };
    const Row rows[] = {
        {"ticks every 200 ms", 43200.0f, {43200.2f, 43200.4f, 43200.6f, 43200.8f, 43201.0f}, 4},
        {"across midnight", 86399.7f, {86399.9f, 0.1f, 0.35f, 0.75f}, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        platform::fake::FakeDesktop d;
        CaptureState s;
        bool restoreFails = false;
        // A capture of its own per row, so the queued clock readings start with the request's.
        WordCapture w(
            d.controls(), d.services(), s, [] {}, RestoreLogged(d.log, &restoreFails));
        // The first reading is taken by the request as the start of the wait; each tick then takes
        // one more.
        d.clock.readings = {row.requestedAt};
        d.clock.readings.insert(d.clock.readings.end(), row.ticks.begin(), row.ticks.end());
        w.OnCaptureRequested(d.wordSource);
        for (std::size_t tick = 0; tick < row.ticks.size(); ++tick) {
            d.log.Clear();
            w.OnCaptureTimer();
            const bool returned = d.log.IndexOf("restoreWindow") >= 0;
            EXPECT_EQ(returned, tick == row.returnsAtTick) << "tick " << tick;
        }
        // The bound brings the window back but leaves the pick-up waiting, since no text had
        // arrived.
        EXPECT_TRUE(s.capturePending) << "the pick-up waits on";

        d.wordSource.text = "fizemos";
        d.log.Clear();
        // The late word is still taken; because the window is no longer away, no second restore
        // follows.
        w.OnCaptureWordArrived();
        EXPECT_EQ(d.searchEntry.Text(), "fizemos");
        EXPECT_LT(d.log.IndexOf("restoreWindow"), 0) << "the window came back once";
    }
}

// The tick's pick-up finds the word, and the restore comes after the lookup, so no arrival event
// is needed.
TEST_F(CaptureTest, AWordFoundByTheTickComesBackWithTheWindowWithoutAnArrival) {
    capture.OnCaptureRequested(desktop.wordSource);
    desktop.wordSource.text = "fazer";
    ClearLog();
    capture.OnCaptureTimer();
    EXPECT_EQ(calls(), Then(kTakeFazer, kRestore));
}

// In each row the arrival must neither restore nor look up: no capture is pending, or the source
// text is empty, or captureBusy makes the handler return at once.
TEST_F(CaptureTest, AnArrivalWithNothingToTakeChangesNothing) {
    struct Row {
        const char* what;
        std::function<void()> arrange;
    };
    const Row rows[] = {
        {"no capture waits", [this] { desktop.wordSource.text = "fazer"; }},
        {"the word is not there yet", [this] { capture.OnCaptureRequested(desktop.wordSource); }},
        {"a sequence runs",
         [this] {
             capture.OnCaptureRequested(desktop.wordSource);
             desktop.wordSource.text = "fazer";
             capture.captureBusy = true;
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.arrange();
        ClearLog();
        capture.OnCaptureWordArrived();
        EXPECT_EQ(desktop.log.IndexOf("restoreWindow"), -1);
        EXPECT_EQ(desktop.log.IndexOf("LookUpVerb(fazer)"), -1);
        // Resets the shared state so the next row starts with nothing pending and nothing busy.
        capture.captureBusy = false;
        state.capturePending = false;
        desktop.wordSource.text.clear();
    }
}

TEST(TerminalWindowClass, TerminalsAreKnownByAnyOfTheirNamesInAnyCase) {
    // The s suffix makes std::string literals, so the NUL separators stay inside the names. The
    // rows expect a match on any part, whole and in any case.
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
    // The class holds two NUL-separated names.
    desktop.windowManager.windowClass = "xterm\0XTerm"s;

    // A typing source over a terminal beeps and returns before BeginFetch: nothing is pending and
    // the trigger keeps running.
    capture.OnCaptureRequested(desktop.wordSource);
    EXPECT_EQ(calls(), (Calls{"WindowManager.WindowClassUnderPointer", "Dialogs.Beep"}));
    EXPECT_TRUE(desktop.captureTrigger.running) << "the trigger stays on for other windows";
    EXPECT_FALSE(capture.captureBusy);
    EXPECT_FALSE(state.capturePending);

    ClearLog();
    // The selection source does not type, so the window class is not asked; only BeginFetch and
    // the restore are logged.
    capture.OnCaptureRequested(selection);
    EXPECT_EQ(calls(), Then({"wordSource.BeginFetch"}, kRestore)) << "nothing is typed";
    EXPECT_TRUE(state.capturePending);
}

// Each row breaks one step. Failures inside the request are caught in OnCaptureRequested, and a
// failed restore is caught in BringWindowBack; both stop the trigger and beep.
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
        {"bringing the window back with a word read at once",
         [](auto& d, bool& fails) {
             d.wordSource.fetchStart = platform::FetchStart::WordRead;
             d.wordSource.text = "fazer";
             fails = true;
         },
         "restoreWindow"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        platform::fake::FakeDesktop d;
        d.captureTrigger.running = true;
        CaptureState s;
        bool restoreFails = false;
        WordCapture w(
            d.controls(), d.services(), s, [] {}, RestoreLogged(d.log, &restoreFails));
        // This earlier request leaves capturePending set, so the first two rows can show that a
        // failure keeps it.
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
        // The failing request set captureBusy on entry and never cleared it, or the failed restore
        // set it, so ticks and arrivals are ignored.
        EXPECT_TRUE(w.captureBusy) << "the pick-up stays idle until the next report";
        // When the failure comes before the pick-up, the earlier pending flag stays set; when the
        // restore fails, the WordRead pick-up has already taken the word.
        EXPECT_EQ(s.capturePending, row.failingCall != "restoreWindow"s)
            << "a word that came back with the window is taken";

        w.OnNonCapturePress();
        EXPECT_FALSE(w.captureBusy) << "any later report sets it free";
    }
}

// The second request replaces the pending source, so the tick reads the selection. That source
// does not type, so only its first word, "selecionado", is taken.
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
