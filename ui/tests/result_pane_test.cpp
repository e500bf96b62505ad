// The lookup into the result pane: what it paints, what it keeps for the
// clicks on the other verbs' line, and the entries it leaves alone.
#include "ui/result_pane.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/dictionary.h"
#include "engine/dictionary_writer.h"
#include "engine/tests/form_places_fixture.h"
#include "engine/tests/temp_dir.h"
#include "platform/fake/fake_picture_box.h"
#include "platform/fake/fake_text_box.h"

namespace lusaflex::ui {
namespace {

// What the pane shows for "fui": SER first, IR named as the other verb with that form, then SER's
// table.
const std::string kSer = "Verbo conjugado: SER\nTambém forma de: IR\nPresente\nsou és é\n";

class ResultPaneTest : public ::testing::Test {
  protected:
    // Depth 24 makes every paint shade the pane. "fui" belongs to both SER and IR, so it gives a
    // round of two verbs.
    ResultPaneTest() {
        shade.colourDepth = 24;
        shade.baseRed = shade.baseGreen = shade.baseBlue = 255;
        engine::WriteDictionary(
            {{"amar xp amo", {}}, {"ser xp sou és é", {"é", "sou", "fui"}}, {"ir xp vou", {"fui"}}},
            dir.path().string());
        dictionary.OpenIndex(dir.File("pldef"));
        dictionary.OpenData(dir.File("lsfbase"));
        dictionary.OpenOthers(dir.File("ploutros"));
    }
    // Puts the word in the entry, looks it up into the pane, and returns everything the pane
    // printed.
    std::string LookUp(std::string_view word) {
        text.SetText(word);
        LookUpVerb(text, pane, shade, lookup, dictionary);
        return pane.PrintedText();
    }

    engine::testing::TempDir dir;
    engine::Dictionary dictionary;
    ShadeState shade;
    ShownLookup lookup;
    platform::fake::FakeTextBox text;
    platform::fake::FakePictureBox pane;
};

TEST_F(ResultPaneTest, ALookupPaintsItsAnswerAndKeepsItsVerbsForTheClicks) {
    EXPECT_EQ(LookUp("fui"), kSer);
    EXPECT_EQ(pane.ClsCount(), 1);
    EXPECT_EQ(pane.Fills().size(), 45u);
    EXPECT_EQ(lookup.verbs.size(), 2u);
    EXPECT_EQ(lookup.shown, 0u);
    ASSERT_TRUE(lookup.otherVerbsLine.has_value());
    // The clickable line is the second one printed, "Também forma de: IR", so its top is that
    // print's y.
    EXPECT_EQ(lookup.otherVerbsLine->top, pane.Prints()[1].y);

    // A click at that top moves the round to the next verb, so IR is conjugated and SER is named
    // as the other.
    EXPECT_TRUE(ShowNextVerb(pane, shade, lookup, lookup.otherVerbsLine->top));
    EXPECT_EQ(pane.PrintedText(), "Verbo conjugado: IR\nTambém forma de: SER\nPresente\nvou\n");
    EXPECT_EQ(lookup.shown, 1u);

    // A report keeps no verb and has no line to click.
    EXPECT_EQ(LookUp("zebra"),
              "Palavra não encontrada!\nVerifique grafia, plurais ou derivações.\n");
    EXPECT_TRUE(lookup.verbs.empty());
    EXPECT_EQ(lookup.shown, 0u);
    EXPECT_FALSE(lookup.otherVerbsLine.has_value());
}

// The round of other verbs names the form's places in the verb it shows.
TEST(ResultPaneRound, EachVerbShownHasItsFormLineAndItsMarks) {
    engine::testing::TempDir dir;
    engine::WriteDictionary(engine::testing::FormPlacesEntries(), dir.path().string());
    engine::Dictionary dictionary;
    dictionary.OpenIndex(dir.File("pldef"));
    dictionary.OpenData(dir.File("lsfbase"));
    dictionary.OpenOthers(dir.File("ploutros"));
    ShadeState shade;
    shade.colourDepth = 24;
    ShownLookup lookup;
    platform::fake::FakeTextBox text;
    platform::fake::FakePictureBox pane;
    text.SetText("Fora");
    LookUpVerb(text, pane, shade, lookup, dictionary);
    const std::string forms =
        "fora: pretérito mais-que-perfeito do\nindicativo, eu/ele\nINDICATIVO\nPret. Mais Q "
        "Perfeito\nfora foras fora fôramos fôreis foram\n";
    EXPECT_EQ(pane.PrintedText(), "Verbo conjugado: SER\nTambém forma de: IR\n" + forms);
    ASSERT_TRUE(ShowNextVerb(pane, shade, lookup, lookup.otherVerbsLine->top));
    EXPECT_EQ(pane.PrintedText(), "Verbo conjugado: IR\nTambém forma de: SER\n" + forms);
    std::size_t purple = 0;
    // Each print in kMarkedFormColour is counted.
    for (const auto& print : pane.Prints()) purple += print.colour == kMarkedFormColour;
    EXPECT_EQ(purple, 4u);  // two rows of the form line, two forms
}

TEST_F(ResultPaneTest, AnIgnoredEntryLeavesThePaneAndTheRoundAlone) {
    // This first lookup fills the pane and the round. Its number of drawing events is what every
    // ignored entry must leave unchanged.
    LookUp("fui");
    const std::size_t drawn = pane.events().size();
    // None of these entries is looked up: the pane keeps the SER answer with no new drawing, and
    // the round keeps both verbs and its line.
    for (const char* word :
         {"", "a", "   a   ", " ", "Á", "e", "   x   ", "ê", "\"a\"", "-", "..."}) {
        EXPECT_EQ(LookUp(word), kSer) << '"' << word << '"';
        EXPECT_EQ(pane.events().size(), drawn) << '"' << word << '"';
        EXPECT_EQ(lookup.verbs.size(), 2u);
        EXPECT_TRUE(lookup.otherVerbsLine.has_value());
    }
    // One character that is a key is looked up.
    EXPECT_EQ(LookUp(" É "), "Verbo conjugado: SER\né: presente, ele\nPresente\nsou és é\n");
}

}  // namespace
}  // namespace lusaflex::ui
