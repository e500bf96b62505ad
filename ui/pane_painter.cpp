/*
 * Paints an answer's laid-out lines into the result pane and reports where the other verbs' line
 * landed. PaintLayout clears and shades the pane through ShadeBox, then walks the lines. Each line
 * takes its RoleColour and is printed whole, or through PrintMarked when it has marks.
 * MoveToNextLine steps the pen down by kLineGap. The band it returns is what ShowNextVerb tests
 * clicks against.
 */
#include "ui/pane_painter.h"

namespace lusaflex::ui {
namespace {

using engine::LineRole;

// In PaintPaneShade each band darkens red and green by 2 and blue by 4. The 45th band is therefore
// 88 below the base red and green and 176 below the base blue, floored at 0.
constexpr std::int16_t kPaneBands = 45;
constexpr platform::Twips kFirstLineY = 100;

// Returns the pen to the left margin, kLineGap lower than where it stands.
void MoveToNextLine(platform::PictureBox& pane) {
    pane.SetCurrentY(pane.CurrentY() + kLineGap);
    pane.SetCurrentX(kLeftMargin);
}

// The line's text run by run, its marks in their colour and the rest in the
// pen's; the pen is left as it was.
void PrintMarked(const engine::LaidOutLine& line, platform::PictureBox& pane) {
    const std::string_view text = line.text;
    // x and y are where the whole line starts. Every run is placed relative to them, not relative
    // to where the previous Print left the pen.
    const platform::Twips x = pane.CurrentX();
    const platform::Twips y = pane.CurrentY();
    const platform::Colour lineColour = pane.ForeColor();
    const auto printRun = [&](std::size_t begin, std::size_t end, platform::Colour colour) {
        // A mark at the start of the line, or two adjacent marks, give empty runs, which print
        // nothing.
        if (end <= begin) return;
        // A run starts at x plus the width of all the text before it. For "cantamos" with a mark
        // at begin 3, size 2, "can" prints at x, "ta" at x + TextWidth("can") in the mark colour,
        // and "mos" at x + TextWidth("canta").
        pane.SetCurrentX(x + pane.TextWidth(text.substr(0, begin)));
        pane.SetCurrentY(y);
        pane.SetForeColor(colour);
        pane.Print(text.substr(begin, end - begin));
    };
    std::size_t printed = 0;
    // Marks are walked in order, so they must be ascending and must not overlap for the runs to
    // tile the text.
    for (const engine::TextRun& mark : line.marks) {
        printRun(printed, mark.begin, lineColour);
        printRun(mark.begin, mark.begin + mark.size, kMarkedFormColour);
        printed = mark.begin + mark.size;
    }
    printRun(printed, text.size(), lineColour);
    pane.SetForeColor(lineColour);
}

}  // namespace

std::optional<platform::Colour> RoleColour(engine::LineRole role) {
    switch (role) {
        case LineRole::Mood:
            return kMoodColour;
        case LineRole::Tense:
            return kTenseColour;
        case LineRole::OtherVerbs:
            return kOtherVerbsColour;
        case LineRole::FormLine:
            return kFormLineColour;
        case LineRole::Title:
        case LineRole::Text:
            break;
    }
    return std::nullopt;
}

std::optional<PaneBand> PaintLayout(const engine::AnswerLayout& layout, platform::PictureBox& pane,
                                    ShadeState& shade) {
    // A layout without lines returns nothing before Cls, so the pane keeps what it showed.
    if (layout.lines.empty()) return std::nullopt;
    pane.Cls();
    // ShadeBox paints only when colourDepth is above 8. Otherwise the pane is just cleared.
    ShadeBox(pane, shade, shade.baseRed, shade.baseGreen, shade.baseBlue, kPaneBands);
    pane.SetCurrentX(kLeftMargin);
    pane.SetCurrentY(kFirstLineY);
    const bool gapAfterEach = layout.spacing == engine::AnswerLayout::Spacing::AfterEachLine;
    std::optional<PaneBand> band;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const engine::LaidOutLine& line = layout.lines[i];
        // In report spacing the gap comes before every line except the first. In conjugation
        // spacing it comes after each line instead.
        if (!gapAfterEach && i > 0) MoveToNextLine(pane);
        const bool otherVerbs = line.role == LineRole::OtherVerbs;
        // The band's top is fixed at the first other-verbs line. Any later such lines only push
        // its bottom down.
        if (otherVerbs && !band) band = PaneBand{pane.CurrentY(), pane.CurrentY()};
        if (const auto colour = RoleColour(line.role)) pane.SetForeColor(*colour);
        if (line.marks.empty())
            pane.Print(line.text);
        else
            PrintMarked(line, pane);
        if (gapAfterEach) {
            MoveToNextLine(pane);
            pane.SetForeColor(kTextColour);
        }
        // Under AfterEachLine the gap MoveToNextLine just added is taken back, so the bottom is
        // where the pen stood after the print. If a line starts at 100 and Print leaves the pen at
        // 300, the band is 100 to 300.
        if (otherVerbs) band->bottom = pane.CurrentY() - (gapAfterEach ? kLineGap : 0);
    }
    return band;
}

}  // namespace lusaflex::ui
