/*
 * Checks how a token line from the data file becomes the lines of a pane, and how a lookup answer
 * is laid out. LayOutConjugation takes the tokens from SplitTokens and makes the first one the
 * title. It turns each known tag into a mood or tense heading and packs the other tokens into text
 * lines that wrap by character count. LayOutAnswer picks the verb to show or lays out a report.
 * Most tests compare LaidOutText, which joins the lines with newlines; a few compare the lines
 * with their roles and the layout's spacing.
 */
#include "engine/layout.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/headings.h"
#include "engine/lookup.h"
#include "engine/tests/layout_text.h"
#include "engine/token_list.h"
#include "engine/unicode_text.h"

namespace lusaflex::engine {
namespace {

using testing::LaidOutText;
using Lines = std::vector<LaidOutLine>;

// Lays out the line and flattens it to text, one newline per line; roles are lost, so tests that
// need them call LayOutConjugation directly.
std::string LaidOut(std::string_view line) {
    return LaidOutText(LayOutConjugation(SplitTokens(line)));
}

TEST(LayOutConjugation, TitleTakesTheLinesVerbInCapitals) {
    EXPECT_EQ(LaidOut("pôr"), "Verbo conjugado: PÔR\n");
    EXPECT_EQ(LaidOut("xmi"), "Verbo conjugado: XMI\n");  // token 1 is never a tag
}

TEST(LayOutConjugation, EveryLineHasItsRoleAndItsGapBelow) {
    const AnswerLayout layout =
        LayOutConjugation(SplitTokens("amar xmi xp amo amas xfn xpa amado"));
    // A conjugation asks for a gap after every line, while the reports further down ask for gaps
    // only between lines.
    EXPECT_EQ(layout.spacing, AnswerLayout::Spacing::AfterEachLine);
    EXPECT_EQ(layout.lines, (Lines{
                                {LineRole::Title, "Verbo conjugado: AMAR"},
                                {LineRole::Mood, "INDICATIVO"},
                                {LineRole::Tense, "Presente"},
                                {LineRole::Text, "amo amas"},
                                {LineRole::Mood, "FORMAS NOMINAIS"},
                                {LineRole::Tense, "Particípio"},
                                {LineRole::Text, "amado"},
                            }));
}

TEST(LayOutConjugation, EveryTagHasItsHeading) {
    const std::pair<const char*, const char*> tags[] = {
        {"xmi", "INDICATIVO"},
        {"xs", "SUBJUNTIVO"},
        {"xfpr", "Futuro do Presente"},
        {"xpp", "Pretérito Perfeito"},
        {"xpmqp", "Pret. Mais Q Perfeito"},
        {"xfp", "Futuro do Pretérito"},
        {"xpi", "Pretérito Imperfeito"},
        {"xi", "IMPERATIVO"},
        {"xa", "Afirmativo"},
        {"xfn", "FORMAS NOMINAIS"},
        {"xip", "Infinitivo Pessoal"},
        {"xg", "Gerúndio"},
        {"xpa", "Particípio"},
        {"xp", "Presente"},
        {"xf", "Futuro"},
    };
    for (const auto& [tag, heading] : tags) {
        // A heading written wholly in capitals counts as a mood and any other as a tense; the loop
        // checks that the layout and FindHeading give every tag that same role.
        const bool mood = UpperCase(heading) == heading;
        const LineRole role = mood ? LineRole::Mood : LineRole::Tense;
        EXPECT_EQ(LayOutConjugation(SplitTokens(std::string("v ") + tag)).lines,
                  (Lines{{LineRole::Title, "Verbo conjugado: V"}, {role, heading}}));
        const Heading* h = FindHeading(tag);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->role, role) << tag;
    }
    // FindHeading matches tags exactly, so an upper-case tag or an unknown one gives null.
    EXPECT_EQ(FindHeading("XMI"), nullptr);
    EXPECT_EQ(FindHeading("xpx"), nullptr);
}

TEST(LayOutConjugation, WrapsWhenTheLineWouldPassFortyOneCharacters) {
    const std::string twenty(20, 'a');
    // 20 + 20 = 40 and 20 + 21 = 41 stay (41 and 42 characters with the blank);
    // 20 + 22 = 42 moves on.
    EXPECT_EQ(LaidOut("v " + twenty + " " + std::string(20, 'b')),
              "Verbo conjugado: V\n" + twenty + " " + std::string(20, 'b') + "\n");
    EXPECT_EQ(LaidOut("v " + twenty + " " + std::string(21, 'b')),
              "Verbo conjugado: V\n" + twenty + " " + std::string(21, 'b') + "\n");
    EXPECT_EQ(LaidOut("v " + twenty + " " + std::string(22, 'b')),
              "Verbo conjugado: V\n" + twenty + "\n" + std::string(22, 'b') + "\n");
    // Characters, not bytes: ç and ã count once.
    const std::string accented = "çççççççççççççççççççç";  // 20 characters, 40 bytes
    EXPECT_EQ(LaidOut("v " + accented + " " + std::string(21, 'b')),
              "Verbo conjugado: V\n" + accented + " " + std::string(21, 'b') + "\n");
}

TEST(LayOutConjugation, AFormLongerThanTheLimitGetsALineOfItsOwn) {
    const std::string longForm(45, 'q');
    // The current line is flushed before the long form, so right after a heading an empty text
    // line appears, and any form after the long one starts a new line.
    EXPECT_EQ(LaidOut("v xp " + longForm), "Verbo conjugado: V\nPresente\n\n" + longForm + "\n");
    EXPECT_EQ(LaidOut("v xp ab " + longForm + " cd"),
              "Verbo conjugado: V\nPresente\nab\n" + longForm + "\ncd\n");
    // The empty line above it is a line of text like any other.
    EXPECT_EQ(LayOutConjugation(SplitTokens("v xp " + longForm)).lines[2],
              (LaidOutLine{LineRole::Text, ""}));
}

TEST(LayOutConjugation, TagsInARowAndEmptyTokens) {
    EXPECT_EQ(LaidOut("v xmi xp"), "Verbo conjugado: V\nINDICATIVO\nPresente\n");
    // An empty token on an empty line adds nothing, while after text it adds a blank; that is how
    // doubled and trailing blanks survive as typed.
    EXPECT_EQ(LaidOut("v xp  a"),
              "Verbo conjugado: V\nPresente\na\n");  // empty token on an empty line
    EXPECT_EQ(LaidOut("v xp a  b"), "Verbo conjugado: V\nPresente\na  b\n");  // two blanks
    EXPECT_EQ(LaidOut("v xp a "), "Verbo conjugado: V\nPresente\na \n");      // trailing blank kept
}

TEST(LayOutConjugation, TheOtherVerbsStandRightUnderTheTitle) {
    const std::vector<std::string> others = {"Também forma de: IR,", "FUIR"};
    // The strings given as others are taken one per line, as they are, with the OtherVerbs role,
    // between the title and the first heading.
    EXPECT_EQ(LayOutConjugation(SplitTokens("ser xp sou"), others).lines,
              (Lines{
                  {LineRole::Title, "Verbo conjugado: SER"},
                  {LineRole::OtherVerbs, "Também forma de: IR,"},
                  {LineRole::OtherVerbs, "FUIR"},
                  {LineRole::Tense, "Presente"},
                  {LineRole::Text, "sou"},
              }));
}

TEST(LayOutAnswer, ReportsHaveTheGapOnlyBetweenTheirLines) {
    using Kind = LookupAnswer::Kind;
    struct Case {
        Kind kind;
        std::optional<DictionaryDamage> damage;
        std::string shown;
    };
    const Case cases[] = {
        {Kind::NotFound, std::nullopt,
         "Palavra não encontrada!\nVerifique grafia, plurais ou derivações.\n"},
        // The file by its name alone, wherever the dictionary lies.
        {Kind::Damaged, DictionaryDamage("/dic/pldef", "registro 3", "não tem \"*\""),
         "Dicionário danificado!\npldef, registro 3:\nnão tem \"*\".\n"},
        {Kind::Damaged, DictionaryDamage("lsfbase", "", "não foi aberto"),
         "Dicionário danificado!\nlsfbase:\nnão foi aberto.\n"},
        {Kind::Damaged, std::nullopt, "Dicionário danificado!\n"},
    };
    // A damaged report shows the file's base name, then the place if one is given, then the
    // problem ended by a full stop; without damage details only the header remains.
    for (const Case& c : cases) {
        LookupAnswer answer;
        answer.kind = c.kind;
        answer.damage = c.damage;
        const AnswerLayout layout = LayOutAnswer(answer, 0);
        EXPECT_EQ(LaidOutText(layout), c.shown);
        EXPECT_EQ(layout.spacing, AnswerLayout::Spacing::BetweenLines) << c.shown;
        for (const LaidOutLine& line : layout.lines) EXPECT_EQ(line.role, LineRole::Text);
    }
}

TEST(LayOutAnswer, NothingToShowHasNoLines) {
    // A default answer and a Found answer with no verbs both leave the pane empty.
    EXPECT_TRUE(LayOutAnswer(LookupAnswer{}, 0).lines.empty());  // Ignored
    LookupAnswer noVerbs;
    noVerbs.kind = LookupAnswer::Kind::Found;
    EXPECT_TRUE(LayOutAnswer(noVerbs, 0).lines.empty());
}

TEST(LayOutAnswer, AFoundAnswerShowsTheVerbAskedForRoundTheVerbs) {
    LookupAnswer answer;
    answer.kind = LookupAnswer::Kind::Found;
    answer.verbs = {SplitTokens("ser xp sou"), SplitTokens("ir xp vou")};
    // A fault of the third file met on the way changes nothing of what is shown.
    answer.damage = DictionaryDamage("ploutros", "", "não foi aberto");
    const std::string ser = "Verbo conjugado: SER\nTambém forma de: IR\nPresente\nsou\n";
    const std::string ir = "Verbo conjugado: IR\nTambém forma de: SER\nPresente\nvou\n";
    // The shown number picks a verb modulo the count, so 2 out of two verbs shows the first again;
    // each verb names the other on its own line.
    EXPECT_EQ(LaidOutText(LayOutAnswer(answer, 0)), ser);
    EXPECT_EQ(LaidOutText(LayOutAnswer(answer, 1)), ir);
    EXPECT_EQ(LaidOutText(LayOutAnswer(answer, 2)), ser);
    // With one verb left, the other-verbs line disappears.
    answer.verbs.resize(1);
    EXPECT_EQ(LaidOutText(LayOutAnswer(answer, 0)), "Verbo conjugado: SER\nPresente\nsou\n");
}

TEST(PrintedRows, ACrLfInsideALineStartsANewRow) {
    using Rows = std::vector<std::string_view>;
    // Only the pair CR LF splits a row. A pair at either end yields an empty row there, and an
    // empty line is still one row.
    EXPECT_EQ(PrintedRows("sou"), Rows{"sou"});
    EXPECT_EQ(PrintedRows(""), Rows{""});
    EXPECT_EQ(PrintedRows("so\r\nu"), (Rows{"so", "u"}));
    EXPECT_EQ(PrintedRows("\r\nsou\r\n"), (Rows{"", "sou", ""}));
    // A lone CR or LF is text of the row.
    EXPECT_EQ(PrintedRows("s\ro\nu"), Rows{"s\ro\nu"});
}

}  // namespace
}  // namespace lusaflex::engine
