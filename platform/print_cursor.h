#pragma once
// The print position rules every PictureBox shares, so that back ends only
// draw runs of text: a CR LF pair inside a text starts a new line at x = 0;
// after the text the position moves to the start of the next line.
#include <string_view>

#include "platform/units.h"

namespace lusaflex::platform {

struct PrintCursor {
    Twips x = 0;
    Twips y = 0;

    // Calls draw(x, y, run) for each run of text between CR LF pairs, then
    // leaves the cursor at the start of the line after the last run.
    template <typename DrawRun>
    void Print(std::string_view text, Twips lineHeight, DrawRun&& draw) {
        for (;;) {
            const auto crlf = text.find("\r\n");
            draw(x, y, text.substr(0, crlf));
            x = 0;
            y += lineHeight;
            if (crlf == std::string_view::npos) return;
            text.remove_prefix(crlf + 2);
        }
    }
};

}  // namespace lusaflex::platform
