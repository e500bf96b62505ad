/*
 * Tests how a looked-up word's places in its verb's conjugation are found, named in a form line,
 * and marked in the laid-out answer. FormPlacesTest writes the fixture dictionary into a temporary
 * directory and opens its three files for each test. Layout runs AnswerLookup and then
 * LayOutAnswer for one shown verb, and the helpers pull out the form line's text and the marked
 * runs. PlaceRows pairs each word with its expected line and marks. The free tests call
 * SplitTokens, FindFormPlaces, FormLine, LineSlots and SlotPerson directly on hand-made lines.
 */
#include "engine/form_places.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dictionary.h"
#include "engine/layout.h"
#include "engine/lookup.h"
#include "engine/tests/form_places_fixture.h"
#include "engine/tests/temp_dir.h"

namespace lusaflex::engine {
namespace {

using testing::TempDir;

struct PlaceRow {
    const char* word;
    const char* line;                 // the form line, "" for none
    std::vector<std::string> marked;  // the marked forms, top to bottom
};

// Every kind of place, as the pane shows it for the first verb of the word.
const std::vector<PlaceRow>& PlaceRows() {
    // A word can mark more forms than its line names: cante is a single "eu/ele" place in the line
    // but two marked forms, plus a third for the imperative.
    static const std::vector<PlaceRow> rows = {
        {"fizemos", "fizemos: pretérito perfeito do indicativo, nós", {"fizemos"}},
        {"cantamos",
         "cantamos: presente do indicativo, nós; pretérito perfeito do indicativo, nós",
         {"cantamos", "cantamos"}},
        {"fizer", "fizer: futuro do subjuntivo, eu/ele", {"fizer", "fizer"}},
        {"diria", "diria: futuro do pretérito do indicativo, eu/ele", {"diria", "diria"}},
        // Another spelling: the standard one first.
        {"fizessemos",
         "fizessemos → fizéssemos: pretérito imperfeito do subjuntivo, nós",
         {"fizéssemos"}},
        {"vêem", "vêem → veem: presente do indicativo, eles", {"veem"}},
        {"activa",
         "activa → ativa: presente do indicativo, ele; imperativo afirmativo, tu",
         {"ativa", "ativa"}},
        // Portugal's -ámos is the perfect's only.
        {"cantámos", "cantámos → cantamos: pretérito perfeito do indicativo, nós", {"cantamos"}},
        // Clitics: the host, and for a mesoclitic the tense it carries.
        {"fazê-lo", "fazê-lo: infinitivo + o", {}},
        {"cantá-la", "cantá-la: infinitivo + a", {}},
        {"fazemo-lo", "fazemo-lo: presente do indicativo, nós + o", {"fazemos"}},
        {"fê-lo", "fê-lo: pretérito perfeito do indicativo, ele + o", {"fez"}},
        {"faço-o", "faço-o: presente do indicativo, eu + o", {"faço"}},
        {"cantemo-nos",
         "cantemo-nos: presente do subjuntivo, nós + nos; imperativo afirmativo, nós + nos",
         {"cantemos", "cantemos"}},
        {"dir-lhe-ia", "dir-lhe-ia: futuro do pretérito, eu/ele", {"diria", "diria"}},
        {"fá-lo-ei", "fá-lo-ei: futuro do presente, eu", {"farei"}},
        // Participles: variants, and the inflections of each.
        {"feitas", "feitas: particípio, feminino plural", {"feito"}},
        {"feito", "feito: particípio", {"feito"}},
        {"aceito", "aceito: particípio", {"aceito"}},
        {"aceitos", "aceitos: particípio, masculino plural", {"aceito"}},
        {"aceitado", "aceitado: particípio", {"aceitado"}},
        {"activadas", "activadas → ativadas: particípio, feminino plural", {"ativado"}},
        // The imperative's five persons.
        {"cantai", "cantai: imperativo afirmativo, vós", {"cantai"}},
        {"cante",
         "cante: presente do subjuntivo, eu/ele; imperativo afirmativo, você",
         {"cante", "cante", "cante"}},
        {"cantem",
         "cantem: presente do subjuntivo, eles; imperativo afirmativo, vocês",
         {"cantem", "cantem"}},
        // A defective verb: its missing slot is no place.
        {"abole", "abole: presente do indicativo, ele", {"abole"}},
        // The infinitive has no line, though it is also a slot's form.
        {"cantar", "", {}},
        {"activar", "activar → ativar: infinitivo", {}},
        {"fazer", "", {}},
        // A key whose verb's line does not have it: no line, as before.
        {"aboli", "", {}},
    };
    return rows;
}

class FormPlacesTest : public ::testing::Test {
  protected:
    FormPlacesTest() {
        // The fixture gives fora two owners, so ploutros is written and can be opened below.
        WriteDictionary(testing::FormPlacesEntries(), dir.path().string());
        dictionary.OpenIndex(dir.File("pldef"));
        dictionary.OpenData(dir.File("lsfbase"));
        dictionary.OpenOthers(dir.File("ploutros"));
    }
    // shown picks which of the answer's verbs the layout is for, with 0 being the first.
    AnswerLayout Layout(std::string_view word, std::size_t shown = 0) {
        return LayOutAnswer(AnswerLookup(dictionary, word), shown);
    }

    TempDir dir;
    Dictionary dictionary;
};

// Joins the form line's rows with single spaces, undoing the wrap so each row compares as one
// string; it returns "" when there is no form line.
std::string FormLineOf(const AnswerLayout& layout) {
    std::string text;
    for (const LaidOutLine& line : layout.lines)
        if (line.role == LineRole::FormLine) text += (text.empty() ? "" : " ") + line.text;
    return text;
}

// Collects the text of each marked run in layout order; marks must sit only on Text lines, never
// on the title or the form line.
std::vector<std::string> MarkedForms(const AnswerLayout& layout) {
    std::vector<std::string> marked;
    for (const LaidOutLine& line : layout.lines) {
        for (const TextRun& run : line.marks) {
            EXPECT_EQ(line.role, LineRole::Text) << line.text;
            marked.push_back(line.text.substr(run.begin, run.size));
        }
    }
    return marked;
}

TEST_F(FormPlacesTest, EveryKindOfPlaceIsNamedAndMarked) {
    for (const PlaceRow& row : PlaceRows()) {
        const AnswerLayout layout = Layout(row.word);
        ASSERT_FALSE(layout.lines.empty()) << row.word;
        SCOPED_TRACE(row.word);
        // The title comes first even for words like cantar that have no form line.
        ASSERT_EQ(layout.lines[0].role, LineRole::Title) << row.word;
        EXPECT_EQ(FormLineOf(layout), row.line) << row.word;
        EXPECT_EQ(MarkedForms(layout), row.marked) << row.word;
    }
}

TEST_F(FormPlacesTest, TheFormLineStandsUnderTheOtherVerbsAndWrapsAsTheFormsDo) {
    // fora has two verbs, so an OtherVerbs line stands between the title and the form line.
    const AnswerLayout fora = Layout("fora");
    ASSERT_GE(fora.lines.size(), 3u);
    EXPECT_EQ(fora.lines[0].text, "Verbo conjugado: SER");
    EXPECT_EQ(fora.lines[1].role, LineRole::OtherVerbs);
    EXPECT_EQ(fora.lines[2].role, LineRole::FormLine);
    EXPECT_EQ(fora.lines[2].text, "fora: pretérito mais-que-perfeito do");
    EXPECT_EQ(fora.lines[3].text, "indicativo, eu/ele");

    // Wrapped at the forms' limit, between words, never inside one.
    const AnswerLayout cantamos = Layout("cantamos");
    std::vector<std::string> rows;
    for (const LaidOutLine& line : cantamos.lines)
        if (line.role == LineRole::FormLine) rows.push_back(line.text);
    // Each row ends at a word boundary, and here the break falls between the two places.
    EXPECT_EQ(rows, (std::vector<std::string>{"cantamos: presente do indicativo, nós;",
                                              "pretérito perfeito do indicativo, nós"}));
}

TEST_F(FormPlacesTest, EachVerbOfTheRoundHasItsOwnPlaces) {
    // answer.places holds one list per verb, in the order of answer.verbs.
    const LookupAnswer answer = AnswerLookup(dictionary, "fora");
    ASSERT_EQ(answer.verbs.size(), 2u);
    ASSERT_EQ(answer.places.size(), 2u);
    // ir's line has fora for both eu and ele: two places, which the form line joins as eu/ele, so
    // it reads the same for either verb.
    EXPECT_EQ(answer.places[1].size(), 2u);
    EXPECT_EQ(FormLineOf(LayOutAnswer(answer, 1)), FormLineOf(LayOutAnswer(answer, 0)));
    EXPECT_EQ(LayOutAnswer(answer, 1).lines[0].text, "Verbo conjugado: IR");
    EXPECT_EQ(MarkedForms(LayOutAnswer(answer, 1)), (std::vector<std::string>{"fora", "fora"}));
}

TEST(FormPlaces, AMissingFormAndALineFromAnotherWriterMatchNothingByChance) {
    const TokenList abolir = SplitTokens("abolir xmi xp — aboles abole");
    // abolir's missing slot is written as —, and looking that up must find no place.
    EXPECT_TRUE(FindFormPlaces(abolir, "—").empty());
    // Forms before any tag, and tags the line repeats, are no slot or a slot
    // of their own tense; a tense with more forms than persons has none past them.
    const TokenList odd = SplitTokens("amar amo xp amo xp a b c d e f amo");
    const std::vector<FormPlace> places = FindFormPlaces(odd, "amo");
    ASSERT_EQ(places.size(), 2u);
    // The first place has no mood because no mood tag precedes xp in this line.
    EXPECT_EQ(places[0].slot.mood, nullptr);
    EXPECT_EQ(FormLine("amo", places), "amo: presente, eu; presente");
    // A line holding only the verb has no slots, so nothing matches.
    EXPECT_TRUE(FindFormPlaces(SplitTokens("amar"), "amo").empty());
}

TEST(FormPlaces, TheImperativesPersonsAreTheSixPersonsOfTheGrammar) {
    const TokenList cantar = SplitTokens("cantar xi xa canta cante cantemos cantai cantem");
    std::vector<std::string> persons;
    // The imperative has five slots; SlotPerson gives the person as written and the grammatical
    // person it conjugates with.
    for (const Slot& slot : LineSlots(cantar)) {
        const auto person = SlotPerson(slot);
        ASSERT_TRUE(person.has_value());
        persons.push_back(std::string(person->written) + ">" + std::string(person->grammatical));
    }
    EXPECT_EQ(persons,
              (std::vector<std::string>{"tu>tu", "você>ele", "nós>nós", "vós>vós", "vocês>eles"}));
}

}  // namespace
}  // namespace lusaflex::engine
