#pragma once
// What the result pane shows of an answer, as lines with their roles and no
// place or colour: the pane's painter (ui/pane_painter) gives the roles their
// colours and the lines their places; the command-line tool prints them.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/form_places.h"
#include "engine/token_list.h"

namespace lusaflex::engine {

struct LookupAnswer;

inline constexpr std::string_view kTitlePrefix = "Verbo conjugado: ";
// The line under the title naming the other verbs a form belongs to.
inline constexpr std::string_view kOtherVerbsPrefix = "Também forma de: ";
// The forms run on as text; a line takes a form while it stays within this.
inline constexpr std::size_t kWrapLimit = 41;

// The first line of the pane when the dictionary files are damaged.
inline constexpr std::string_view kDamagedReport = "Dicionário danificado!";
inline constexpr std::string_view kNotFoundReport = "Palavra não encontrada!";
inline constexpr std::string_view kNotFoundAdvice = "Verifique grafia, plurais ou derivações.";

enum class LineRole {
    Title,       // "Verbo conjugado: AMAR"
    OtherVerbs,  // "Também forma de: ...": a click on it shows the next verb
    FormLine,    // "fizemos: pretérito perfeito do indicativo, nós": the form met
    Mood,        // INDICATIVO, SUBJUNTIVO, IMPERATIVO, FORMAS NOMINAIS
    Tense,       // Presente, Afirmativo, Particípio, ...
    Text,        // the forms, and every line of a report
};

// Bytes [begin, begin + size) of a line's text.
struct TextRun {
    std::size_t begin = 0;
    std::size_t size = 0;

    bool operator==(const TextRun&) const = default;
};

struct LaidOutLine {
    LineRole role = LineRole::Text;
    std::string text;  // UTF-8; a form too long for any line leaves an empty one above it
    // In a line of forms: the forms at the word's places, in the order of the
    // text, which the pane shows apart from their line's colour.
    std::vector<TextRun> marks = {};

    bool operator==(const LaidOutLine&) const = default;
};

struct AnswerLayout {
    // A conjugation's lines each take a gap below them; a report's lines have
    // one only between them.
    enum class Spacing { AfterEachLine, BetweenLines };
    Spacing spacing = Spacing::AfterEachLine;
    // Top to bottom. None: there is nothing to show, the pane stays as it is.
    std::vector<LaidOutLine> lines;
};

// A verb's tokens as the pane shows them: the title, the otherVerbs lines
// right under it, the form line of word's places under those, a heading per
// tag, the forms as running text wrapped at kWrapLimit characters, those at
// the places marked. The form line wraps as the forms do.
AnswerLayout LayOutConjugation(const TokenList& tokens,
                               std::span<const std::string> otherVerbs = {},
                               std::string_view word = {}, std::span<const FormPlace> places = {});

// The "Também forma de: ..." line(s) shown under the title of verb `shown`:
// the other verbs in the order of a round that starts after it (so the first
// one named is the one a click shows next), or nothing for a single verb.
std::vector<std::string> OtherVerbsLines(const std::vector<TokenList>& verbs, std::size_t shown);

// verbs[shown] (shown taken modulo the count) with the other verbs named
// under its title and the places of word in it, places[shown] (places may
// be empty: no form line); no verbs, no lines.
AnswerLayout LayOutVerb(const std::vector<TokenList>& verbs, std::size_t shown,
                        std::string_view word = {},
                        std::span<const std::vector<FormPlace>> places = {});

// The answer as the pane shows it: the conjugation of verbs[shown], the
// not-found report, or the damage (file, place, problem); an Ignored answer
// has no lines.
AnswerLayout LayOutAnswer(const LookupAnswer& answer, std::size_t shown);

// The rows a line takes when printed: a CR LF inside it (a damaged line may
// decode to one) starts a new row, in the pane as in the command-line tool.
std::vector<std::string_view> PrintedRows(std::string_view line);

}  // namespace lusaflex::engine
