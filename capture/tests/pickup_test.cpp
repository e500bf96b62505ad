// The timer's pick-up of a requested capture's word from its source.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "capture_fixture.h"

namespace lusaflex::capture::testing {
namespace {

// One tick of the timer: arrange sets up the source, the state and the capture before the tick,
// and then the entry, the pending flag and the lookup count are checked.
struct TickCase {
    const char* what;
    std::function<void(platform::fake::FakeDesktop&, CaptureState&, WordCapture&)> arrange;
    std::string expectedSearchEntry;  // searchEntry after the tick (it starts as "antes")
    bool expectedPending;
    int expectedLookups;
};

// A capture of the desktop's word source, asked for and waiting.
void Pending(platform::fake::FakeDesktop& d, WordCapture& w) {
    // Asks for the capture, then empties the log so that only the tick's calls remain.
    w.OnCaptureRequested(d.wordSource);
    d.log.Clear();
}

// Without a pending capture the tick ignores text on the source; while captureBusy is set, or
// while the source has no text, it keeps waiting.
const TickCase kTicks[] = {
    {"nothing waits", [](auto& d, auto&, auto&) { d.wordSource.text = "fazer"; }, "antes", 0, 0},
    {"a sequence is running",
     [](auto& d, auto&, auto& w) {
         Pending(d, w);
         w.captureBusy = true;
         d.wordSource.text = "fazer";
     },
     "antes", 1, 0},
    {"the copy has not arrived yet", [](auto& d, auto&, auto& w) { Pending(d, w); }, "antes", 1, 0},
    {"a word with the blank the selection takes along",
     [](auto& d, auto&, auto& w) {
         Pending(d, w);
         d.wordSource.text = "fizemos ";
     },
     "fizemos ", 0, 1},
    {"several words and line breaks, unchanged",
     [](auto& d, auto&, auto& w) {
         Pending(d, w);
         // This source passes the text whole, blanks and line breaks included; the selection
         // source in the last test keeps only the first word.
         d.wordSource.text = "Casa  azul\r\ne verde\n";
     },
     "Casa  azul\r\ne verde\n", 0, 1},
    {"the source cannot be read",
     [](auto& d, auto&, auto& w) {
         Pending(d, w);
         d.wordSource.text = "fazer";
         // The read fails, so nothing changes and the capture stays pending for a later tick.
         d.wordSource.FailOn("Text");
     },
     "antes", 1, 0},
    {"the second read fails: the last captured text is used",
     [](auto& d, auto& s, auto& w) {
         Pending(d, w);
         // The case expects this earlier text in the entry, and a lookup, when the source's second
         // read fails.
         s.CapturedText = "anterior";
         d.wordSource.text = "fazer";
         d.wordSource.FailOn("Text", 1, 1);
     },
     "anterior", 0, 1},
    {"the entry refuses the text: the lookup still runs",
     [](auto& d, auto&, auto& w) {
         Pending(d, w);
         d.wordSource.text = "fazer";
         // The entry keeps "antes", yet the capture is done and the lookup runs on what the entry
         // holds.
         d.searchEntry.FailOn("Text=fazer");
     },
     "antes", 0, 1},
};

TEST(PickUp, EachTickTakesTheTextOnlyWhenACaptureWaitsAndTextIsThere) {
    for (const auto& c : kTicks) {
        SCOPED_TRACE(c.what);
        platform::fake::FakeDesktop d;
        d.searchEntry.SetText("antes");
        CaptureState s;
        int lookups = 0;
        std::string lookedUp;
        WordCapture w(
            d.controls(), d.services(), s,
            [&] {
                ++lookups;
                lookedUp = d.searchEntry.Text();
            },
            [] {});
        c.arrange(d, s, w);

        w.OnCaptureTimer();

        EXPECT_EQ(d.searchEntry.Text(), c.expectedSearchEntry);
        EXPECT_EQ(s.capturePending, c.expectedPending);
        EXPECT_EQ(lookups, c.expectedLookups);
        if (lookups > 0) {
            EXPECT_EQ(lookedUp, c.expectedSearchEntry) << "lookup after the entry is set";
        }
    }
}

// Five ticks with text on the source but no capture asked for must log no call at all, the
// clipboard included.
TEST(PickUp, IdleTicksDoNotTouchTheClipboard) {
    platform::fake::FakeDesktop d;
    CaptureState s;
    WordCapture w(
        d.controls(), d.services(), s, [] {}, [] {});
    d.wordSource.text = "fazer";
    for (int i = 0; i < 5; ++i) w.OnCaptureTimer();
    EXPECT_EQ(d.log.calls(), std::vector<std::string>{});
}

// A selection goes in as its first word; the lookup does the rest (case,
// outer punctuation, 21 characters, one-character words).
TEST_F(CaptureTest, ASelectionGoesInAsItsFirstWord) {
    // Words are split only at blanks, tabs and line breaks: punctuation and apostrophes stay, the
    // length is not cut, and an embedded NUL is part of the word.
    const std::pair<std::string, std::string> rows[] = {
        {"fizemos", "fizemos"},
        {"fizemos tudo o que pudemos", "fizemos"},
        {"  \t\r\n  cantava\nontem", "cantava"},
        {"«Fazê-lo!», disse ela", "«Fazê-lo!»,"},
        {"d'água corrente", "d'água"},
        {"inconstitucionalissimamente dito", "inconstitucionalissimamente"},
        {"a casa", "a"},
        {"   \r\n\t", ""},  // the entry emptied, which the lookup ignores
        {std::string("fa\0zer de novo", 14), std::string("fa\0zer", 6)},
    };
    for (const auto& [selected, word] : rows) {
        SCOPED_TRACE(selected);
        // Each row asks for a new capture, since the previous row's tick consumed the pending one.
        capture.OnCaptureRequested(selection);
        selection.text = selected;
        ClearLog();
        capture.OnCaptureTimer();
        EXPECT_EQ(desktop.searchEntry.Text(), word);
        EXPECT_EQ(state.CapturedText, word);
        EXPECT_FALSE(state.capturePending);
        // The lookup is the tick's last call, made after the entry and CapturedText are set.
        EXPECT_EQ(calls().back(), "LookUpVerb(" + word + ")");
    }
}

}  // namespace
}  // namespace lusaflex::capture::testing
