// The tool's lookup prints what the window's pane paints: the same lines, and
// on a terminal each one in the colour the pane gives it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/dictionary.h"
#include "engine/dictionary_writer.h"
#include "engine/tests/temp_dir.h"
#include "platform/fake/fake_picture_box.h"
#include "platform/fake/fake_text_box.h"
#include "tools/commands.h"
#include "ui/pane_painter.h"
#include "ui/result_pane.h"

namespace lusaflex::tools {
namespace {

// The terminal's colour for each colour the pane prints in.
std::string Ansi(platform::Colour colour) {
    // These are the escape sequences for the three pane colours; any other colour gets none.
    if (colour == ui::kMoodColour) return "\033[1;31m";
    if (colour == ui::kTenseColour) return "\033[1;34m";
    if (colour == ui::kOtherVerbsColour) return "\033[32m";
    return "";
}

TEST(LookupAndPane, TheToolPrintsTheLinesThePanePaintsInTheirColours) {
    engine::testing::TempDir dir;
    const std::string folder = dir.path().string();
    // All three entries list fui, and its lookup names IR and FUIR besides SER.
    engine::WriteDictionary({{"ser xmi xp sou és é xs xp seja sejas", {"fui", "foi"}},
                             {"ir xmi xp vou vais vai", {"fui", "foi"}},
                             {"fuir xp fuo", {"fui"}}},
                            folder);
    engine::Dictionary dictionary;
    dictionary.OpenIndex(dir.File("pldef"));
    dictionary.OpenData(dir.File("lsfbase"));
    dictionary.OpenOthers(dir.File("ploutros"));

    // The words cover a shared form, a capitalised one, a plain one and a word not in the
    // dictionary.
    for (const char* word : {"fui", "Foi", "vou", "zebra"}) {
        // A fresh pane and state for each word, so each word's prints stand alone.
        platform::fake::FakePictureBox pane;
        ui::ShadeState shade;
        ui::ShownLookup lookup;
        ui::LookUpVerb(platform::fake::FakeTextBox(word), pane, shade, lookup, dictionary);
        std::string plain, coloured;
        for (const platform::fake::CanvasEvent& print : pane.Prints()) {
            plain += print.text + "\n";
            const std::string ansi = Ansi(print.colour);
            // A reset follows only text that got a sequence, so uncoloured lines print bare.
            coloured += ansi + print.text + (ansi.empty() ? "" : "\033[0m") + "\n";
        }
        // The tool runs once plain and once coloured against the same prints.
        for (const bool colour : {false, true}) {
            std::ostringstream out, err;
            LookupCommand(folder, word, out, err, colour);
            EXPECT_EQ(out.str(), colour ? coloured : plain) << word;
        }
        // This pins one word's text, so the tool and the pane cannot agree on a wrong result.
        if (std::string(word) == "fui") {
            EXPECT_EQ(plain,
                      "Verbo conjugado: SER\nTambém forma de: IR, FUIR\nINDICATIVO\nPresente\n"
                      "sou és é\nSUBJUNTIVO\nPresente\nseja sejas\n");
        }
    }
}

}  // namespace
}  // namespace lusaflex::tools
