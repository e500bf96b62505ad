// A form of several verbs in the composed program: the pane names the others
// under the title, a click on that line shows the next of them, round and
// round; a click anywhere else does nothing, and every new lookup starts over.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/dictionary_writer.h"
#include "engine/tests/temp_dir.h"
#include "platform/fake/fake_desktop.h"
#include "ui/event_dispatcher.h"
#include "ui/pane_painter.h"
#include "ui/program.h"

namespace lusaflex::ui {
namespace {

namespace fs = std::filesystem;
using platform::Twips;

const std::string kSer = "Verbo conjugado: SER\nTambém forma de: IR, FUIR\nPresente\nsou és é\n";
const std::string kIr = "Verbo conjugado: IR\nTambém forma de: FUIR, SER\nPresente\nvou vais vai\n";
const std::string kFuir = "Verbo conjugado: FUIR\nTambém forma de: SER, IR\nPresente\nfuo\n";

// The pane's rows, in twips: the title from 100, the others' line one text
// line (225) and one gap (50) lower.
constexpr Twips kTitleY = 150;
constexpr Twips kLineTop = 375, kLineBottom = 600;

class OtherVerbsClickTest : public ::testing::Test {
  protected:
    OtherVerbsClickTest() {
        engine::WriteDictionary({{"ser xp sou és é", {"fui", "sou"}},
                                 {"ir xp vou vais vai", {"fui", "vou"}},
                                 {"fuir xp fuo", {"fui"}}},
                                dir_.string());
        desktop.Connect(program.events());
        dispatcher.Attach(&program.events());
        dispatcher.Load();
    }

    std::string Pane() const { return desktop.resultPane.PrintedText(); }
    std::string Typed(const std::string& text) {
        desktop.searchEntry.SetText(text);
        program.events().OnSearchEntryKey(kEnterKey);
        return Pane();
    }
    // A press and release of a button at height y of the pane: a click of the left one.
    std::string Clicked(Twips y, MouseButton button = MouseButton::Left) {
        dispatcher.Pressed(Box::ResultPane, button, y);
        if (button == MouseButton::Left) dispatcher.Clicked(Box::ResultPane);
        return Pane();
    }

    engine::testing::TempDir tempDir_;
    const fs::path& dir_ = tempDir_.path();
    platform::fake::FakeDesktop desktop;
    Program program{desktop.controls(), desktop.services(),
                    MakeProgramOptions(dir_, Desktop::Windows, {})};
    EventDispatcher dispatcher;
};

TEST_F(OtherVerbsClickTest, AClickOnTheLineShowsTheNextVerbRoundAndRound) {
    ASSERT_EQ(Typed("fui"), kSer);
    EXPECT_EQ(Clicked(kLineTop + 100), kIr);
    EXPECT_EQ(Clicked(kLineTop + 100), kFuir);
    EXPECT_EQ(Clicked(kLineTop + 100), kSer);  // after the last, the first again
    // Anywhere along the line, from its first row to its last.
    EXPECT_EQ(Clicked(kLineTop), kIr);
    EXPECT_EQ(Clicked(kLineBottom - 1), kFuir);
}

TEST_F(OtherVerbsClickTest, TheNextVerbIsPaintedAsALookupPaintsAndNothingElseMoves) {
    Typed("fui");
    desktop.resultPane.ClearEvents();
    desktop.log.Clear();
    Clicked(kLineTop + 100);
    EXPECT_EQ(desktop.resultPane.ClsCount(), 1);
    EXPECT_EQ(desktop.resultPane.Fills().size(), 45u);
    const auto prints = desktop.resultPane.Prints();
    ASSERT_EQ(prints.size(), 4u);
    EXPECT_EQ(prints[1].colour, kOtherVerbsColour);
    EXPECT_EQ(prints[1].y, kLineTop);
    // Only the pane: no scrolling, no focus, no other control.
    for (const std::string& call : desktop.log.calls()) {
        EXPECT_TRUE(call.starts_with("resultPane.")) << call;
    }
}

TEST_F(OtherVerbsClickTest, AClickAnywhereElseDoesNothing) {
    Typed("fui");
    const std::size_t drawn = desktop.resultPane.events().size();
    desktop.log.Clear();
    for (const Twips y : {kTitleY, kLineTop - 1, kLineBottom, Twips{700}, Twips{2000}, Twips{-5}}) {
        EXPECT_EQ(Clicked(y), kSer) << y;
    }
    // A press of another button on the line, or a click without a press.
    EXPECT_EQ(Clicked(kLineTop + 100, MouseButton::Right), kSer);
    dispatcher.Clicked(Box::ResultPane);
    EXPECT_EQ(Pane(), kSer);
    EXPECT_EQ(desktop.resultPane.events().size(), drawn);
    EXPECT_TRUE(desktop.log.calls().empty());
    // Moving over the pane is no click either.
    dispatcher.PointerMoved(Box::ResultPane);
    EXPECT_EQ(Pane(), kSer);
}

TEST_F(OtherVerbsClickTest, EveryNewLookupStartsOverAndAVerbOfItsOwnHasNoLine) {
    Typed("fui");
    Clicked(kLineTop + 100);
    ASSERT_EQ(Pane(), kIr);
    EXPECT_EQ(Typed("fui"), kSer);
    EXPECT_EQ(Clicked(kLineTop + 100), kIr);

    // By the search button and by a capture alike.
    program.events().OnSearchClicked();
    EXPECT_EQ(Pane(), kSer);
    Clicked(kLineTop + 100);
    program.events().OnCaptureRequested(desktop.wordSource);
    desktop.wordSource.text = "Fui ";
    program.events().OnCaptureTimer();
    EXPECT_EQ(Pane(), kSer);

    // A form of one verb: nothing to click round.
    const std::string vou = Typed("vou");
    EXPECT_EQ(vou, "Verbo conjugado: IR\nvou: presente, eu\nPresente\nvou vais vai\n");
    EXPECT_EQ(Clicked(kLineTop + 100), vou);
    // Nor after a report.
    const std::string report = Typed("zebra");
    EXPECT_EQ(Clicked(kLineTop + 100), report);
}

TEST_F(OtherVerbsClickTest, AnIgnoredEntryLeavesThePaneAndItsLineAsTheyAre) {
    Typed("fui");
    Clicked(kLineTop + 100);
    EXPECT_EQ(Typed("x"), kIr);  // one character, no key: nothing happens
    EXPECT_EQ(Typed("   "), kIr);
    EXPECT_EQ(Clicked(kLineTop + 100), kFuir);
}

}  // namespace
}  // namespace lusaflex::ui
