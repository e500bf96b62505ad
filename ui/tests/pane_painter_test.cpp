// A layout painted into the pane: where each line goes, in which colour, the
// pane cleared and shaded first, and the rows the other verbs' line covers.
#include "ui/pane_painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/layout.h"
#include "engine/lookup.h"
#include "engine/token_list.h"
#include "platform/fake/fake_picture_box.h"

namespace lusaflex::ui {
namespace {

using engine::AnswerLayout;
using engine::LayOutAnswer;
using engine::LayOutConjugation;
using engine::LineRole;
using engine::LookupAnswer;

using platform::fake::FakePictureBox;

constexpr platform::Colour kBlack = 0;
constexpr platform::Colour kRed = 255;
constexpr platform::Colour kBlue = 255u * 65536u;
constexpr platform::Colour kDarkGreen = 128u * 256u;
constexpr platform::Colour kPurple = 128u + 128u * 65536u;
// One line of the pane: a text line of the fake (225 twips) and the gap.
constexpr float kStep = FakePictureBox::kDefaultTextHeight + kLineGap;

class PaintLayoutTest : public ::testing::Test {
  protected:
    PaintLayoutTest() {
        shade.colourDepth = 24;
        shade.baseRed = shade.baseGreen = shade.baseBlue = 255;
    }
    std::optional<PaneBand> Paint(const AnswerLayout& layout) {
        return PaintLayout(layout, pane, shade);
    }
    std::optional<PaneBand> PaintConjugation(std::string_view line,
                                             const std::vector<std::string>& others = {}) {
        return Paint(LayOutConjugation(engine::SplitTokens(line), others));
    }
    static AnswerLayout NotFound() {
        LookupAnswer answer;
        answer.kind = LookupAnswer::Kind::NotFound;
        return LayOutAnswer(answer, 0);
    }

    ShadeState shade;
    FakePictureBox pane;
};

TEST_F(PaintLayoutTest, AConjugationLineByLineInItsRolesColours) {
    pane.SetForeColor(kBlue);  // whatever the pane had: the title is printed in it
    PaintConjugation("amar xmi xp amo amas xfn xpa amado");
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
        EXPECT_EQ(prints[i].y, 100 + i * kStep);
    }
    EXPECT_EQ(pane.ForeColor(), kBlack);
    EXPECT_EQ(pane.CurrentX(), 50);
    EXPECT_EQ(pane.CurrentY(), 100 + prints.size() * kStep);
}

TEST_F(PaintLayoutTest, EachRoleHasItsColour) {
    const std::pair<LineRole, std::optional<platform::Colour>> roles[] = {
        {LineRole::Title, std::nullopt},
        {LineRole::Text, std::nullopt},
        {LineRole::Mood, kRed},
        {LineRole::Tense, kBlue},
        {LineRole::OtherVerbs, kDarkGreen},
        {LineRole::FormLine, kPurple},
    };
    for (const auto& [role, colour] : roles) {
        EXPECT_EQ(RoleColour(role), colour) << static_cast<int>(role);
        // Printed after a line of black text, so a role without a colour of its own is black.
        pane.SetForeColor(kBlack);
        Paint(AnswerLayout{AnswerLayout::Spacing::AfterEachLine,
                           {{LineRole::Text, "antes"}, {role, "linha"}}});
        EXPECT_EQ(pane.Prints()[1].colour, colour.value_or(kBlack)) << static_cast<int>(role);
    }
}

TEST_F(PaintLayoutTest, PreparesThePaneAndPlacesAReport) {
    pane.SetForeColor(kDarkGreen);
    Paint(NotFound());
    EXPECT_EQ(pane.PrintedText(),
              "Palavra não encontrada!\nVerifique grafia, plurais ou derivações.\n");
    EXPECT_EQ(pane.ClsCount(), 1);
    ASSERT_EQ(pane.Fills().size(), 45u);
    EXPECT_EQ(pane.Fills()[0].colour, platform::Rgb(255, 255, 255));
    const auto prints = pane.Prints();
    EXPECT_EQ(std::tuple(prints[0].x, prints[0].y), std::tuple(50.0f, 100.0f));
    EXPECT_EQ(std::tuple(prints[1].x, prints[1].y), std::tuple(50.0f, 100.0f + kStep));
    EXPECT_EQ(prints[1].colour, kDarkGreen);  // the report keeps the pane's colour
    EXPECT_EQ(shade.shadeBands, 45);
    // The gap only between the lines: the pen stays below the last one.
    EXPECT_EQ(pane.CurrentY(), 100.0f + kStep + FakePictureBox::kDefaultTextHeight);

    // Again: cleared and shaded anew, the same pane.
    Paint(NotFound());
    EXPECT_EQ(pane.ClsCount(), 2);
    EXPECT_EQ(pane.Prints().size(), 2u);
    EXPECT_EQ(pane.Fills().size(), 45u);

    // After a conjugation the report is black.
    PaintConjugation("amar xp amo");
    Paint(NotFound());
    EXPECT_EQ(pane.Prints()[0].colour, kBlack);
}

TEST_F(PaintLayoutTest, EightBitDisplaysGetNoShade) {
    shade.colourDepth = 8;
    PaintConjugation("amar xp amo");
    EXPECT_EQ(pane.ClsCount(), 1);
    EXPECT_TRUE(pane.Fills().empty());
    EXPECT_EQ(pane.Prints()[0].y, 100.0f);
}

TEST_F(PaintLayoutTest, ALayoutWithoutLinesLeavesThePaneAlone) {
    PaintConjugation("amar xp amo");
    const auto events = pane.events();
    EXPECT_FALSE(Paint(AnswerLayout{}).has_value());
    EXPECT_FALSE(Paint(LayOutAnswer(LookupAnswer{}, 0)).has_value());
    EXPECT_EQ(pane.events().size(), events.size());
}

TEST_F(PaintLayoutTest, TheOtherVerbsUnderTheTitleInGreenAndTheRowsTheyCover) {
    const auto band = PaintConjugation("ser xp sou és é", {"Também forma de: IR, FUIR"});
    // The title where it always was, the others one line lower, the rest moved down by one line.
    const auto prints = pane.Prints();
    ASSERT_EQ(prints.size(), 4u);
    EXPECT_EQ(std::tuple(prints[0].x, prints[0].y, prints[0].colour),
              std::tuple(50.0f, 100.0f, kBlack));
    EXPECT_EQ(std::tuple(prints[1].x, prints[1].y, prints[1].colour),
              std::tuple(50.0f, 100.0f + kStep, kOtherVerbsColour));
    EXPECT_EQ(prints[2].y, 100.0f + 2 * kStep);
    EXPECT_EQ(prints[2].colour, kBlue);
    EXPECT_EQ(prints[3].colour, kBlack);
    ASSERT_TRUE(band.has_value());
    EXPECT_EQ(band->top, 100.0f + kStep);
    EXPECT_EQ(band->bottom, 100.0f + kStep + FakePictureBox::kDefaultTextHeight);
    EXPECT_NE(kOtherVerbsColour, kRed);
    EXPECT_NE(kOtherVerbsColour, kBlack);
}

TEST_F(PaintLayoutTest, TheBandCoversEveryLineOfTheOtherVerbs) {
    const auto band = PaintConjugation(
        "abcdefghijklmnopqr xp",
        {"Também forma de: BCDEFGHIJKLMNOPQRS,", "CDEFGHIJKLMNOPQRST, DEFGHIJKLMNOPQRSTU"});
    const auto prints = pane.Prints();
    ASSERT_EQ(prints.size(), 4u);
    EXPECT_EQ(prints[1].colour, kOtherVerbsColour);
    EXPECT_EQ(prints[2].colour, kOtherVerbsColour);
    ASSERT_TRUE(band.has_value());
    EXPECT_EQ(band->top, prints[1].y);
    EXPECT_EQ(band->bottom, prints[2].y + FakePictureBox::kDefaultTextHeight);
    EXPECT_TRUE(band->Contains(band->top));
    EXPECT_FALSE(band->Contains(band->bottom));
}

// The form met, in its line of forms: run by run, each where the text before
// it ends, in purple among black; the line keeps its place and the next its own.
TEST_F(PaintLayoutTest, AMarkedFormIsPurpleWhereItStandsInItsLine) {
    const AnswerLayout marked{AnswerLayout::Spacing::AfterEachLine,
                              {{LineRole::FormLine, "cantamos: presente, nós"},
                               {LineRole::Text, "canto cantamos cantam", {{6, 8}}},
                               {LineRole::Text, "fim", {}}}};
    Paint(marked);
    const auto prints = pane.Prints();
    ASSERT_EQ(prints.size(), 5u);
    EXPECT_EQ(prints[0].colour, kPurple);
    const float y = 100 + kStep;  // the first line at 100, this the second
    const struct {
        const char* text;
        float x;
        platform::Colour colour;
    } runs[] = {{"canto ", kLeftMargin, kBlack},
                {"cantamos", kLeftMargin + 6 * FakePictureBox::kCharWidth, kPurple},
                {" cantam", kLeftMargin + 14 * FakePictureBox::kCharWidth, kBlack}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(prints[1 + i].text, runs[i].text);
        EXPECT_EQ(prints[1 + i].x, runs[i].x) << runs[i].text;
        EXPECT_EQ(prints[1 + i].y, y) << runs[i].text;
        EXPECT_EQ(prints[1 + i].colour, runs[i].colour) << runs[i].text;
    }
    EXPECT_EQ(prints[4].y, y + kStep);
    EXPECT_EQ(prints[4].colour, kBlack);
    EXPECT_EQ(pane.PrintedText(), "cantamos: presente, nós\ncanto cantamos cantam\nfim\n");

    // A mark at either end leaves no empty run; several marks in one line.
    Paint(AnswerLayout{AnswerLayout::Spacing::AfterEachLine,
                       {{LineRole::Text, "cante cantes cante", {{0, 5}, {13, 5}}}}});
    std::vector<std::string> texts;
    std::vector<platform::Colour> colours;
    for (const auto& print : pane.Prints()) {
        texts.push_back(print.text);
        colours.push_back(print.colour);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"cante", " cantes ", "cante"}));
    EXPECT_EQ(colours, (std::vector<platform::Colour>{kPurple, kBlack, kPurple}));
    EXPECT_EQ(pane.ForeColor(), kBlack);
}

TEST_F(PaintLayoutTest, AVerbOfItsOwnAndAReportCoverNoRows) {
    EXPECT_FALSE(PaintConjugation("ir xp vou vais vai").has_value());
    EXPECT_FALSE(Paint(NotFound()).has_value());
}

}  // namespace
}  // namespace lusaflex::ui
