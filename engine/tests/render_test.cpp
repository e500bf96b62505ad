/*
 * Checks how RenderConjugation lays out one plain line on a fake picture box. Token 1 becomes the
 * capitalised title, tag tokens become coloured headings, and the other tokens are forms packed
 * into lines of black text. Both Render helpers clear the pane, place the pen at (50, 100), split
 * the line with SplitTokens and return the text the fake recorded, one newline-ended line per
 * print. Tests that need positions or colours pass their own pane and read its Prints list.
 */
#include "engine/render.h"

#include <gtest/gtest.h>

#include "engine/headings.h"
#include "engine/token_list.h"
#include "engine/unicode_text.h"
#include "platform/fake/fake_picture_box.h"

namespace lusaflex::engine {
namespace {

using platform::CanvasEvent;
using platform::FakePictureBox;

constexpr platform::Colour kBlack = 0;
constexpr platform::Colour kRed = 255;
constexpr platform::Colour kBlue = 255u * 65536u;

// Every test starts from the same pen position, so expected y values can be computed from 100.
std::string Render(std::string_view line, FakePictureBox& pane) {
    pane.Cls();
    pane.SetCurrentX(50);
    pane.SetCurrentY(100);
    RenderConjugation(SplitTokens(line), pane);
    return pane.PrintedText();
}

std::string Render(std::string_view line) {
    FakePictureBox pane;
    return Render(line, pane);
}

TEST(RenderConjugation, TitleTakesTheLinesVerbInCapitals) {
    EXPECT_EQ(Render("pôr"), "Verbo conjugado: PÔR\n");
    EXPECT_EQ(Render("xmi"), "Verbo conjugado: XMI\n");  // token 1 is never a tag
}

TEST(RenderConjugation, HeadingsInTheirColoursAndFormsInBlack) {
    FakePictureBox pane;
    pane.SetForeColor(kBlue);  // whatever the layout gave: the title is printed in it
    Render("amar xmi xp amo amas xfn xpa amado", pane);
    const auto prints = pane.Prints();
    struct Line {
        std::string text;
        platform::Colour colour;
    };
    const std::vector<Line> expected = {
        {"Verbo conjugado: AMAR", kBlue},
        {"INDICATIVO", kRed},
        {"Presente", kBlue},
        {"amo amas", kBlack},
        {"FORMAS NOMINAIS", kRed},
        {"Particípio", kBlue},
        {"amado", kBlack},
    };
    ASSERT_EQ(prints.size(), expected.size());
    for (std::size_t i = 0; i < prints.size(); ++i) {
        EXPECT_EQ(prints[i].text, expected[i].text);
        EXPECT_EQ(prints[i].colour, expected[i].colour) << prints[i].text;
        EXPECT_EQ(prints[i].x, 50);
        // Each printed line moves the pen down 275 units (225 + 50). For example, the fourth line,
        // i = 3, sits at 100 + 3 * 275 = 925.
        EXPECT_EQ(prints[i].y, 100 + i * (225 + 50));
    }
    // The pane is left in black, the colour of the forms, not in the colour it had before the
    // title.
    EXPECT_EQ(pane.ForeColor(), kBlack);
    EXPECT_EQ(pane.CurrentX(), 50);
    // Seven prints leave the pen at 100 + 7 * 275 = 2025.
    EXPECT_EQ(pane.CurrentY(), 100 + prints.size() * (225 + 50));
}

TEST(RenderConjugation, EveryTagHasItsHeading) {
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
        EXPECT_EQ(Render(std::string("v ") + tag),
                  std::string("Verbo conjugado: V\n") + heading + "\n");
        const Heading* h = FindHeading(tag);
        ASSERT_NE(h, nullptr);
        // A heading written wholly in capitals names a mood and must be red. Any other heading,
        // such as "Pret. Mais Q Perfeito", must be blue.
        const bool mood = UpperCase(heading) == heading;
        EXPECT_EQ(h->colour, mood ? kRed : kBlue) << tag;
    }
    // Lookup is exact: an upper-case tag, or a real tag with an extra letter after it, finds no
    // heading.
    EXPECT_EQ(FindHeading("XMI"), nullptr);
    EXPECT_EQ(FindHeading("xpx"), nullptr);
}

TEST(RenderConjugation, WrapsWhenTheLineWouldPassFortyOneCharacters) {
    const std::string twenty(20, 'a');
    // 20 + 20 = 40 and 20 + 21 = 41 stay (41 and 42 characters with the blank);
    // 20 + 22 = 42 moves on.
    EXPECT_EQ(Render("v " + twenty + " " + std::string(20, 'b')),
              "Verbo conjugado: V\n" + twenty + " " + std::string(20, 'b') + "\n");
    EXPECT_EQ(Render("v " + twenty + " " + std::string(21, 'b')),
              "Verbo conjugado: V\n" + twenty + " " + std::string(21, 'b') + "\n");
    EXPECT_EQ(Render("v " + twenty + " " + std::string(22, 'b')),
              "Verbo conjugado: V\n" + twenty + "\n" + std::string(22, 'b') + "\n");
    // Characters, not bytes: ç and ã count once.
    const std::string accented = "çççççççççççççççççççç";  // 20 characters, 40 bytes
    // In bytes this line is 40 + 1 + 21 = 62, which would wrap if bytes were counted.
    EXPECT_EQ(Render("v " + accented + " " + std::string(21, 'b')),
              "Verbo conjugado: V\n" + accented + " " + std::string(21, 'b') + "\n");
}

TEST(RenderConjugation, AFormLongerThanTheLimitGetsALineOfItsOwn) {
    const std::string longForm(45, 'q');
    // Even with nothing yet on the current line, the overlong form is preceded by an empty printed
    // line.
    EXPECT_EQ(Render("v xp " + longForm), "Verbo conjugado: V\nPresente\n\n" + longForm + "\n");
    // Forms before the overlong one are flushed first, and forms after it start a fresh line.
    EXPECT_EQ(Render("v xp ab " + longForm + " cd"),
              "Verbo conjugado: V\nPresente\nab\n" + longForm + "\ncd\n");
}

TEST(RenderConjugation, TagsInARowAndEmptyTokens) {
    EXPECT_EQ(Render("v xmi xp"), "Verbo conjugado: V\nINDICATIVO\nPresente\n");
    EXPECT_EQ(Render("v xp  a"),
              "Verbo conjugado: V\nPresente\na\n");  // empty token on an empty line
    EXPECT_EQ(Render("v xp a  b"), "Verbo conjugado: V\nPresente\na  b\n");  // two blanks
    EXPECT_EQ(Render("v xp a "), "Verbo conjugado: V\nPresente\na \n");      // trailing blank kept
}

}  // namespace
}  // namespace lusaflex::engine
