/*
 * Turns a lookup answer into the pane's lines. LayOutAnswer picks a report, or for a found answer
 * calls LayOutVerb, which brings shown into range, gets the other-verbs lines from OtherVerbsLines
 * and passes verbs[shown] with its places to LayOutConjugation. LayOutConjugation walks the tokens
 * from 1: the first makes the title, followed by the other-verbs lines and the wrapped form line.
 * A heading token ends the running line and stands alone. Any other token joins the running text
 * and is marked when it sits at one of the word's places. Reports use BetweenLines spacing;
 * conjugations keep the default.
 */
#include "engine/layout.h"

#include <algorithm>
#include <filesystem>

#include "engine/headings.h"
#include "engine/lookup.h"
#include "engine/unicode_text.h"

namespace lusaflex::engine {
namespace {

// Every given line becomes a Text line.
AnswerLayout Report(std::initializer_list<std::string_view> lines) {
    AnswerLayout layout;
    layout.spacing = AnswerLayout::Spacing::BetweenLines;
    for (const std::string_view line : lines)
        layout.lines.push_back({LineRole::Text, std::string(line)});
    return layout;
}

AnswerLayout DamageReport(const std::optional<DictionaryDamage>& damage) {
    // Without a recorded fault, only the headline is shown.
    if (!damage) return Report({kDamagedReport});
    // Only the file name is shown, not its directory. An empty place gives "file:", otherwise
    // "file, place:", e.g. "pldef, registro 7:".
    const std::string file = std::filesystem::path(damage->file()).filename().string();
    const std::string where =
        damage->place().empty() ? file + ":" : file + ", " + damage->place() + ":";
    return Report({kDamagedReport, where, damage->problem() + "."});
}

}  // namespace

AnswerLayout LayOutConjugation(const TokenList& tokens, std::span<const std::string> otherVerbs,
                               std::string_view word, std::span<const FormPlace> places) {
    AnswerLayout layout;
    std::string lineBuffer;
    std::vector<TextRun> marks;
    // Clearing after the move leaves the buffer and marks known to be empty, since a moved-from
    // string or vector is only valid, not guaranteed empty.
    const auto flush = [&](LineRole role) {
        layout.lines.push_back({role, std::move(lineBuffer), std::move(marks)});
        lineBuffer.clear();
        marks.clear();
    };
    // Running text: a line takes a word while both stay within the limit.
    const auto append = [&](std::string_view text, LineRole role) {
        // Counts characters, not bytes, and leaves out the blank added below, so a line can reach
        // kWrapLimit + 1 characters: 40 + 1 = 41 passes, giving 42 with the blank. A word longer
        // than the limit on an empty buffer flushes an empty line first.
        if (CharCount(lineBuffer) + CharCount(text) > kWrapLimit) flush(role);
        lineBuffer += ' ';
        lineBuffer += text;
        // A word that starts an empty line stands without the blank.
        const auto first = lineBuffer.find_first_not_of(' ');
        lineBuffer.erase(0, first == std::string::npos ? lineBuffer.size() : first);
    };
    const auto marked = [&](std::size_t token) {
        for (const FormPlace& place : places)
            if (place.slot.token == token) return true;
        return false;
    };
    // Tokens are numbered from 1, and token 1 is the verb's name.
    for (std::size_t i = 1; i <= tokens.count; ++i) {
        const std::string& token = tokens[i];
        if (i == 1) {
            lineBuffer = std::string(kTitlePrefix) + UpperCase(token);
            flush(LineRole::Title);
            for (const std::string& line : otherVerbs)
                layout.lines.push_back({LineRole::OtherVerbs, line});
            const std::string formLine = FormLine(word, places);
            for (std::size_t start = 0; start < formLine.size();) {
                const auto blank = std::min(formLine.find(' ', start), formLine.size());
                append(std::string_view(formLine).substr(start, blank - start), LineRole::FormLine);
                start = blank + 1;
            }
            // Ends the form line so that the first form starts a fresh line.
            if (!lineBuffer.empty()) flush(LineRole::FormLine);
        } else if (const Heading* heading = FindHeading(token)) {
            // Running text before a heading is closed as a Text line of its own.
            if (!lineBuffer.empty()) flush(LineRole::Text);
            lineBuffer = heading->text;
            flush(heading->role);
        } else {
            append(token, LineRole::Text);
            // Taken after append, so the run covers the token's bytes at the end of whichever line
            // now holds it.
            if (marked(i)) marks.push_back({lineBuffer.size() - token.size(), token.size()});
        }
    }
    if (!lineBuffer.empty()) flush(LineRole::Text);
    return layout;
}

std::vector<std::string> OtherVerbsLines(const std::vector<TokenList>& verbs, std::size_t shown) {
    std::vector<std::string> lines;
    if (verbs.size() < 2) return lines;
    std::string line(kOtherVerbsPrefix);
    bool firstName = true;
    for (std::size_t step = 1; step < verbs.size(); ++step) {
        // The round starts after shown and wraps, e.g. with 3 verbs and shown = 1 it names verbs
        // 2, then 0.
        const TokenList& verb = verbs[(shown + step) % verbs.size()];
        const std::string name = UpperCase(verb.count > 0 ? verb[1] : std::string());
        // Wrapped as the forms are: a line holds at most 42 characters.
        if (!firstName && CharCount(line) + 2 + CharCount(name) > kWrapLimit + 1) {
            lines.push_back(line + ",");
            line = name;
        } else {
            line += (firstName ? "" : ", ") + name;
        }
        firstName = false;
    }
    lines.push_back(line);
    return lines;
}

AnswerLayout LayOutVerb(const std::vector<TokenList>& verbs, std::size_t shown,
                        std::string_view word, std::span<const std::vector<FormPlace>> places) {
    if (verbs.empty()) return {};
    // Shown may exceed the count, e.g. shown 5 of 3 verbs shows verb 2.
    shown %= verbs.size();
    // Places may be shorter than verbs; a verb without an entry gets an empty span.
    const std::span<const FormPlace> placesShown = shown < places.size()
                                                       ? std::span<const FormPlace>(places[shown])
                                                       : std::span<const FormPlace>();
    return LayOutConjugation(verbs[shown], OtherVerbsLines(verbs, shown), word, placesShown);
}

AnswerLayout LayOutAnswer(const LookupAnswer& answer, std::size_t shown) {
    switch (answer.kind) {
        case LookupAnswer::Kind::Ignored:
            return {};
        case LookupAnswer::Kind::NotFound:
            return Report({kNotFoundReport, kNotFoundAdvice});
        case LookupAnswer::Kind::Damaged:
            return DamageReport(answer.damage);
        case LookupAnswer::Kind::Found:
            break;
    }
    return LayOutVerb(answer.verbs, shown, answer.word, answer.places);
}

std::vector<std::string_view> PrintedRows(std::string_view line) {
    std::vector<std::string_view> rows;
    for (;;) {
        // Rows exclude the CR LF. A line without one is a single row, and a CR LF at the end
        // leaves an empty last row.
        const auto crlf = line.find("\r\n");
        rows.push_back(line.substr(0, crlf));
        if (crlf == std::string_view::npos) return rows;
        line.remove_prefix(crlf + 2);
    }
}

}  // namespace lusaflex::engine
