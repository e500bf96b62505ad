/*
 * Writes a token list onto the pane one line at a time. FlushLine prints the buffered text, moves
 * down by kLineGap, and resets margin and colour. RenderConjugation turns token 1 into the
 * upper-cased title, followed by any other-verbs lines. Tokens that name a heading print on their
 * own line in the heading's colour. The rest gather in lineBuffer until they would pass kWrapLimit
 * characters.
 */
#include "engine/render.h"

#include "engine/headings.h"
#include "engine/unicode_text.h"

namespace lusaflex::engine {

void FlushLine(platform::PictureBox& pane, std::string& lineBuffer) {
    pane.Print(lineBuffer);
    pane.SetCurrentY(pane.CurrentY() + kLineGap);
    pane.SetCurrentX(kLeftMargin);
    lineBuffer.clear();
    // Because every flush resets to black, a coloured line sets its colour right before its own
    // flush.
    pane.SetForeColor(0);
}

std::optional<PaneBand> RenderConjugation(const TokenList& tokens, platform::PictureBox& pane,
                                          std::span<const std::string> otherVerbs) {
    std::string lineBuffer;
    std::optional<PaneBand> band;
    // Tokens are indexed from 1 up to and including count.
    for (std::size_t i = 1; i <= tokens.count; ++i) {
        const std::string& token = tokens[i];
        if (i == 1) {
            lineBuffer = std::string(kTitlePrefix) + UpperCase(token);
            FlushLine(pane, lineBuffer);
            for (const std::string& line : otherVerbs) {
                // top is the first other-verbs line's Y, and bottom follows each line minus the
                // gap just added: with gap 50, two lines from Y 100 give top 100, bottom 150.
                if (!band) band = PaneBand{pane.CurrentY(), pane.CurrentY()};
                lineBuffer = line;
                pane.SetForeColor(kOtherVerbsColour);
                FlushLine(pane, lineBuffer);
                band->bottom = pane.CurrentY() - kLineGap;
            }
        } else if (const Heading* heading = FindHeading(token)) {
            // Forms still pending are printed first, so the heading begins its own line.
            if (!lineBuffer.empty()) FlushLine(pane, lineBuffer);
            lineBuffer = heading->text;
            pane.SetForeColor(heading->colour);
            FlushLine(pane, lineBuffer);
        } else {
            // The check counts characters, not UTF-8 bytes, and leaves out the blank added next:
            // 30 plus an 11-character token is not over 41, so the line reaches 42.
            if (CharCount(lineBuffer) + CharCount(token) > kWrapLimit) FlushLine(pane, lineBuffer);
            lineBuffer += ' ';
            lineBuffer += token;
            // A form that starts an empty line stands without the blank.
            const auto first = lineBuffer.find_first_not_of(' ');
            lineBuffer.erase(0, first == std::string::npos ? lineBuffer.size() : first);
        }
    }
    // The last forms stay in the buffer when the tokens end, so they are printed here.
    if (!lineBuffer.empty()) FlushLine(pane, lineBuffer);
    return band;
}

}  // namespace lusaflex::engine
