#include <ostream>
#include <stdexcept>

#include "engine/dictionary.h"
#include "engine/file_names.h"
#include "engine/lookup.h"
#include "engine/render.h"
#include "platform/fake/fake_picture_box.h"
#include "tools/commands.h"

namespace lusaflex::tools {
namespace {

std::string_view AnsiColour(platform::Colour colour) {
    switch (colour) {
        case platform::Rgb(255, 0, 0):
            return "\033[1;31m";
        case platform::Rgb(0, 0, 255):
            return "\033[1;34m";
        case engine::kOtherVerbsColour:
            return "\033[32m";
        default:
            return "";
    }
}

}  // namespace

int LookupCommand(const std::string& dir, const std::string& word, std::ostream& out,
                  std::ostream& err, bool colour) {
    engine::Dictionary dictionary;
    try {
        dictionary.OpenIndex(engine::FileInDirectory(dir, engine::kIndexFileName));
        dictionary.OpenData(engine::FileInDirectory(dir, engine::kDataFileName));
    } catch (const std::runtime_error& e) {
        // The lookup then shows what the program would: nothing found, or damage.
        err << "lusaflex-dict: " << e.what() << '\n';
    }
    try {
        dictionary.OpenOthers(engine::FileInDirectory(dir, engine::kOthersFileName));
    } catch (const std::runtime_error&) {
        // Reported below, by the lookup, if the word is found.
    }
    platform::FakePictureBox pane;
    engine::ShadeState shade;
    shade.colourDepth = 24;
    shade.baseRed = shade.baseGreen = shade.baseBlue = 255;
    const engine::LookupAnswer answer = engine::AnswerLookup(dictionary, word);
    engine::ShowAnswer(answer, 0, pane, shade);
    if (answer.kind == engine::LookupAnswer::Kind::Found && answer.damage) {
        // The conjugation stands; only the line of the other verbs is missing.
        err << "lusaflex-dict: aviso: " << answer.damage->what()
            << " (os outros verbos desta palavra não são mostrados)\n";
    }

    const auto prints = pane.Prints();
    for (const auto& p : prints) {
        const std::string_view ansi = colour ? AnsiColour(p.colour) : "";
        out << ansi << p.text << (ansi.empty() ? "" : "\033[0m") << '\n';
    }
    if (prints.empty()) return 1;
    if (prints.front().text.starts_with(engine::kTitlePrefix)) return 0;
    if (prints.front().text == engine::kDamagedReport) {
        err << "lusaflex-dict: " << dir << ": ";
        for (std::size_t i = 1; i < prints.size(); ++i)
            err << prints[i].text << (i + 1 < prints.size() ? " " : "\n");
        return 2;
    }
    return 1;
}

}  // namespace lusaflex::tools
