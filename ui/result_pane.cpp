#include "ui/result_pane.h"

#include <utility>

#include "engine/lookup.h"

namespace lusaflex::ui {

void LookUpVerb(const platform::TextBox& Text1, platform::PictureBox& Picture2,
                engine::ShadeState& shade, ShownLookup& lookup, engine::Dictionary& dictionary) {
    engine::LookupAnswer answer = engine::AnswerLookup(dictionary, Text1.Text());
    if (answer.kind == engine::LookupAnswer::Kind::Ignored) return;
    // The state says what the pane holds before the painting starts: a
    // painting that fails half-way leaves no line to click.
    lookup = ShownLookup{};
    if (answer.kind != engine::LookupAnswer::Kind::Found) {
        engine::ShowAnswer(answer, 0, Picture2, shade);
        return;
    }
    lookup.verbs = std::move(answer.verbs);
    lookup.otherVerbsLine = engine::ShowVerb(lookup.verbs, 0, Picture2, shade);
}

bool ShowNextVerb(platform::PictureBox& Picture2, engine::ShadeState& shade, ShownLookup& lookup,
                  platform::Twips y) {
    if (lookup.verbs.size() < 2 || !lookup.otherVerbsLine || !lookup.otherVerbsLine->Contains(y)) {
        return false;
    }
    lookup.shown = (lookup.shown + 1) % lookup.verbs.size();
    lookup.otherVerbsLine.reset();
    lookup.otherVerbsLine = engine::ShowVerb(lookup.verbs, lookup.shown, Picture2, shade);
    return true;
}

}  // namespace lusaflex::ui
