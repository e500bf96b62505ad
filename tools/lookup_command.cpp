#include <ostream>
#include <stdexcept>

#include "engine/dictionary.h"
#include "engine/layout.h"
#include "engine/lookup.h"
#include "tools/commands.h"

namespace lusaflex::tools {
namespace {

// The pane's colours of the roles, as a terminal has them.
std::string_view AnsiColour(engine::LineRole role) {
    switch (role) {
        case engine::LineRole::Mood:
            return "\033[1;31m";
        case engine::LineRole::Tense:
            return "\033[1;34m";
        case engine::LineRole::OtherVerbs:
            return "\033[32m";
        case engine::LineRole::Title:
        case engine::LineRole::Text:
            break;
    }
    return "";
}

}  // namespace

int LookupCommand(const std::string& dir, const std::string& word, std::ostream& out,
                  std::ostream& err, bool colour) {
    engine::Dictionary dictionary;
    // The lookup then shows what the program would: nothing found, or damage.
    for (const engine::OpenFailure& failure : engine::OpenDictionary(dictionary, dir))
        err << "lusaflex-dict: " << failure.message << '\n';
    const engine::LookupAnswer answer = engine::AnswerLookup(dictionary, word);
    if (answer.kind == engine::LookupAnswer::Kind::Found && answer.damage) {
        // The conjugation stands; only the line of the other verbs is missing.
        err << "lusaflex-dict: aviso: " << answer.damage->what()
            << " (os outros verbos desta palavra não são mostrados)\n";
    }

    const engine::AnswerLayout layout = engine::LayOutAnswer(answer, 0);
    for (const engine::LaidOutLine& line : layout.lines) {
        const std::string_view ansi = colour ? AnsiColour(line.role) : "";
        for (const std::string_view row : engine::PrintedRows(line.text))
            out << ansi << row << (ansi.empty() ? "" : "\033[0m") << '\n';
    }
    switch (answer.kind) {
        case engine::LookupAnswer::Kind::Found:
            return 0;
        case engine::LookupAnswer::Kind::Damaged:
            // The report's lines after its title: where, then what.
            err << "lusaflex-dict: " << dir << ":";
            for (std::size_t i = 1; i < layout.lines.size(); ++i)
                err << ' ' << layout.lines[i].text;
            err << '\n';
            return 2;
        case engine::LookupAnswer::Kind::NotFound:
        case engine::LookupAnswer::Kind::Ignored:
            break;
    }
    return 1;
}

}  // namespace lusaflex::tools
