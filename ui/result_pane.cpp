/*
 * Runs a lookup into the result pane and steps through the verbs of a form that belongs to
 * several, on clicks. ShownLookup is kept in step with what was last painted.
 */
#include "ui/result_pane.h"

#include <utility>

#include "engine/layout.h"
#include "engine/lookup.h"

namespace lusaflex::ui {

void LookUpVerb(const platform::TextBox& searchEntry, platform::PictureBox& resultPane,
                ShadeState& shade, ShownLookup& lookup, engine::Dictionary& dictionary) {
    engine::LookupAnswer answer = engine::AnswerLookup(dictionary, searchEntry.Text());
    // An ignored entry returns before any state change or painting.
    if (answer.kind == engine::LookupAnswer::Kind::Ignored) return;
    const engine::AnswerLayout layout = engine::LayOutAnswer(answer, 0);
    // The state says what the pane holds before the painting starts: a
    // painting that fails half-way leaves no line to click.
    lookup = ShownLookup{};
    // Any answer other than Found keeps verbs empty, so a click afterwards does nothing.
    if (answer.kind == engine::LookupAnswer::Kind::Found) {
        lookup.verbs = std::move(answer.verbs);
        lookup.word = std::move(answer.word);
        lookup.places = std::move(answer.places);
    }
    lookup.otherVerbsLine = PaintLayout(layout, resultPane, shade);
}

bool ShowNextVerb(platform::PictureBox& resultPane, ShadeState& shade, ShownLookup& lookup,
                  platform::Twips y) {
    // A click needs at least two verbs and a y inside the band. A y equal to the band's bottom
    // counts as outside.
    if (lookup.verbs.size() < 2 || !lookup.otherVerbsLine || !lookup.otherVerbsLine->Contains(y)) {
        return false;
    }
    // With three verbs, shown goes 0, 1, 2, 0 on successive clicks.
    lookup.shown = (lookup.shown + 1) % lookup.verbs.size();
    // The band is dropped before repainting, so a paint that throws leaves no line to click.
    lookup.otherVerbsLine.reset();
    lookup.otherVerbsLine =
        PaintLayout(engine::LayOutVerb(lookup.verbs, lookup.shown, lookup.word, lookup.places),
                    resultPane, shade);
    return true;
}

}  // namespace lusaflex::ui
