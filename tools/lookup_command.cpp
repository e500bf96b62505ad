/*
 * Runs a dictionary lookup for the command line, either as the pane's text or as one JSON line.
 * Both paths open the dictionary through AnswerFromDirectory, which writes each open failure to
 * err. They then warn on err when a found verb's other-verbs line could not be read, and turn the
 * answer's kind into the exit code with ExitStatus. The text path lays the answer out, splits each
 * laid-out line into printed rows, and wraps each row in its role's ANSI colour only when colour
 * is asked for. A damaged answer is also repeated on err as one line.
 */
#include <ostream>
#include <stdexcept>

#include "engine/dictionary.h"
#include "engine/layout.h"
#include "engine/lookup.h"
#include "tools/commands.h"
#include "tools/lookup_json.h"

namespace lusaflex::tools {
namespace {

// The pane's colours of the roles, as a terminal has them.
std::string_view AnsiColour(engine::LineRole role) {
    // Title and Text get the empty sequence, and LookupCommand then leaves out the reset code as
    // well, so their rows carry no escapes at all.
    switch (role) {
        case engine::LineRole::Mood:
            return "\033[1;31m";
        case engine::LineRole::Tense:
            return "\033[1;34m";
        case engine::LineRole::OtherVerbs:
            return "\033[32m";
        case engine::LineRole::FormLine:
            return "\033[35m";
        case engine::LineRole::Title:
        case engine::LineRole::Text:
            break;
    }
    return "";
}

// The marked form, as the pane has it: in the form line's colour.
constexpr std::string_view kAnsiMarked = "\033[35m";
constexpr std::string_view kAnsiReset = "\033[0m";

// The line's text with its marked runs coloured.
std::string WithMarks(const engine::LaidOutLine& line) {
    std::string text;
    // Marks are taken in their stored order, and printed moves past each one so that the text
    // between marks is copied plain. Example: "amo amas" with one mark {0, 3} gives the colour
    // code, "amo", the reset, then " amas".
    std::size_t printed = 0;
    for (const engine::TextRun& mark : line.marks) {
        text += line.text.substr(printed, mark.begin - printed);
        text += kAnsiMarked;
        text += line.text.substr(mark.begin, mark.size);
        text += kAnsiReset;
        printed = mark.begin + mark.size;
    }
    return text + line.text.substr(printed);
}

engine::LookupAnswer AnswerFromDirectory(const std::string& dir, const std::string& word,
                                         std::ostream& err) {
    engine::Dictionary dictionary;
    // The lookup then shows what the program would: nothing found, or damage.
    for (const engine::OpenFailure& failure : engine::OpenDictionary(dictionary, dir))
        err << "lusaflex-dict: " << failure.message << '\n';
    return engine::AnswerLookup(dictionary, word);
}

// NotFound and Ignored both fall through to the 1 after the switch.
int ExitStatus(const engine::LookupAnswer& answer) {
    switch (answer.kind) {
        case engine::LookupAnswer::Kind::Found:
            return 0;
        case engine::LookupAnswer::Kind::Damaged:
            return 2;
        case engine::LookupAnswer::Kind::NotFound:
        case engine::LookupAnswer::Kind::Ignored:
            break;
    }
    return 1;
}

void WarnOfOthers(const engine::LookupAnswer& answer, std::ostream& err) {
    // Damage on a Found answer is only a warning and the exit stays 0; for a Damaged answer the
    // text command reports it instead.
    if (answer.kind == engine::LookupAnswer::Kind::Found && answer.damage) {
        // The conjugation stands; only the line of the other verbs is missing.
        err << "lusaflex-dict: aviso: " << answer.damage->what()
            << " (os outros verbos desta palavra não são mostrados)\n";
    }
}

}  // namespace

int LookupCommand(const std::string& dir, const std::string& word, std::ostream& out,
                  std::ostream& err, bool colour) {
    const engine::LookupAnswer answer = AnswerFromDirectory(dir, word, err);
    WarnOfOthers(answer, err);

    const engine::AnswerLayout layout = engine::LayOutAnswer(answer, 0);
    for (const engine::LaidOutLine& line : layout.lines) {
        // With colour off, both the role's escape and the marks are dropped, so the rows are the
        // plain laid-out text.
        const std::string_view ansi = colour ? AnsiColour(line.role) : "";
        const std::string text = colour ? WithMarks(line) : line.text;
        for (const std::string_view row : engine::PrintedRows(text))
            out << ansi << row << (ansi.empty() ? "" : kAnsiReset) << '\n';
    }
    if (answer.kind == engine::LookupAnswer::Kind::Damaged) {
        // The report's lines after its title: where, then what.
        err << "lusaflex-dict: " << dir << ":";
        for (std::size_t i = 1; i < layout.lines.size(); ++i) err << ' ' << layout.lines[i].text;
        err << '\n';
    }
    return ExitStatus(answer);
}

int LookupJsonCommand(const std::string& dir, const std::string& word, std::ostream& out,
                      std::ostream& err) {
    // Unlike the text path, a Damaged answer is not repeated on err here; the object's damage
    // field carries it.
    const engine::LookupAnswer answer = AnswerFromDirectory(dir, word, err);
    WarnOfOthers(answer, err);
    out << LookupJson(answer) << '\n';
    return ExitStatus(answer);
}

}  // namespace lusaflex::tools
