#include "ui/pane_painter.h"

namespace lusaflex::ui {
namespace {

using engine::LineRole;

constexpr std::int16_t kPaneBands = 45;
constexpr platform::Twips kFirstLineY = 100;

void MoveToNextLine(platform::PictureBox& pane) {
    pane.SetCurrentY(pane.CurrentY() + kLineGap);
    pane.SetCurrentX(kLeftMargin);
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
        case LineRole::Title:
        case LineRole::Text:
            break;
    }
    return std::nullopt;
}

std::optional<PaneBand> PaintLayout(const engine::AnswerLayout& layout, platform::PictureBox& pane,
                                    ShadeState& shade) {
    if (layout.lines.empty()) return std::nullopt;
    pane.Cls();
    ShadeBox(pane, shade, shade.baseRed, shade.baseGreen, shade.baseBlue, kPaneBands);
    pane.SetCurrentX(kLeftMargin);
    pane.SetCurrentY(kFirstLineY);
    const bool gapAfterEach = layout.spacing == engine::AnswerLayout::Spacing::AfterEachLine;
    std::optional<PaneBand> band;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const engine::LaidOutLine& line = layout.lines[i];
        if (!gapAfterEach && i > 0) MoveToNextLine(pane);
        const bool otherVerbs = line.role == LineRole::OtherVerbs;
        if (otherVerbs && !band) band = PaneBand{pane.CurrentY(), pane.CurrentY()};
        if (const auto colour = RoleColour(line.role)) pane.SetForeColor(*colour);
        pane.Print(line.text);
        if (gapAfterEach) {
            MoveToNextLine(pane);
            pane.SetForeColor(kTextColour);
        }
        if (otherVerbs) band->bottom = pane.CurrentY() - (gapAfterEach ? kLineGap : 0);
    }
    return band;
}

}  // namespace lusaflex::ui
