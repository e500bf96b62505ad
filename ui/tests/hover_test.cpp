// Hover highlighting: which captions a sequence of pointer moves reprints.
#include <string>
#include <vector>

#include "main_window_fixture.h"

namespace lusaflex::ui::testing {
namespace {

using Calls = std::vector<std::string>;

// "P3+" : searchButton's caption reprinted in red; "P3-" : in black.
const Calls kSearchRed = {"searchButton.ForeColor=255", "searchButton.Print(Pesquisa)"};
// As in the comment above, 255 is the red state and 0 the black.
const Calls kSearchBlack = {"searchButton.ForeColor=0", "searchButton.Print(Pesquisa)"};
// The menu button's caption is printed twice on each reprint. The fixture test below sees both
// prints, one at y -90 and one at y -60.
const Calls kMenuRed = {"menuButton.ForeColor=255", "menuButton.Print(=)", "menuButton.Print(=)"};
const Calls kMenuBlack = {"menuButton.ForeColor=0", "menuButton.Print(=)", "menuButton.Print(=)"};
const Calls kHideRed = {"hideButton.ForeColor=255", "hideButton.Print(-)"};
const Calls kHideBlack = {"hideButton.ForeColor=0", "hideButton.Print(-)"};

// Concatenates the parts in the order given. In the rows below this puts the newly highlighted
// button first and the one losing its highlight second.
Calls Join(std::initializer_list<Calls> parts) {
    Calls out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct HoverCase {
    const char* moves;  // boxes the pointer moves over, in order: '1' .. '5'
    Calls reprints;     // for the last move only
};

// Only the three buttons ('3' to '5') ever turn red. Leaving a button for the title strip or the
// result pane blackens it, and after it is black ("421") further moves reprint nothing.
const HoverCase kHovers[] = {
    {"1", {}},  // nothing is highlighted yet
    {"2", {}},
    {"3", kSearchRed},
    {"33", {}},  // moving within a button: once only
    {"31", kSearchBlack},
    {"32", kSearchBlack},
    {"34", Join({kMenuRed, kSearchBlack})},  // the hide button is not touched
    {"35", Join({kHideRed, kSearchBlack})},
    {"43", Join({kSearchRed, kMenuBlack})},
    {"45", Join({kHideRed, kMenuBlack})},
    {"54", Join({kMenuRed, kHideBlack})},
    {"53", Join({kSearchRed, kHideBlack})},
    {"52", kHideBlack},
    {"4", kMenuRed},
    {"42", kMenuBlack},
    {"421", {}},
};

TEST(Hover, PointerMovesReprintACaptionOnlyWhenItsStateChanges) {
    for (const auto& c : kHovers) {
        SCOPED_TRACE(c.moves);
        // Each case gets its own desktop, state and window, so no highlight carries over from the
        // previous case.
        platform::fake::FakeDesktop d;
        engine::Dictionary dict;
        ModuleState s;
        MainWindow f(d.controls(), d.services(), kOptions, s, dict, [] {});
        const std::string moves = c.moves;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            // The log is cleared just before the final move, so only that move's reprints are
            // compared.
            if (i + 1 == moves.size()) d.log.Clear();
            switch (moves[i]) {
                case '1':
                    f.OnPointerOver(Box::TitleStrip);
                    break;
                case '2':
                    f.OnPointerOver(Box::ResultPane);
                    break;
                case '3':
                    f.OnPointerOver(Box::SearchButton);
                    break;
                case '4':
                    f.OnPointerOver(Box::MenuButton);
                    break;
                case '5':
                    f.OnPointerOver(Box::HideButton);
                    break;
            }
        }
        EXPECT_EQ(d.log.calls(), c.reprints);
    }
}

// After start-up, one hover over the menu button gives two print events: the first at (30, -90),
// the second at y -60 in red (255).
TEST_F(MainWindowTest, ReprintDrawsTheCaptionAtItsStartUpPlace) {
    Load();
    desktop.menuButton.ClearEvents();
    form.OnPointerOver(Box::MenuButton);
    const auto& events = desktop.menuButton.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].x, 30);
    EXPECT_EQ(events[0].y, -90);
    EXPECT_EQ(events[1].y, -60);
    EXPECT_EQ(events[1].colour, 255u);
}

TEST_F(MainWindowTest, HighlightSurvivesHidingAndOtherEvents) {
    Load();
    // Highlights the hide button, then hides, shows again and presses Enter. None of these clears
    // the highlight, so only the next move to another box turns it black.
    form.OnPointerOver(Box::HideButton);
    form.OnHideClicked();
    form.OnMenuCommand(MenuCommand::Show);
    form.OnSearchEntryKey(kEnterKey);
    desktop.log.Clear();
    form.OnPointerOver(Box::TitleStrip);
    EXPECT_EQ(calls(), kHideBlack) << "still red until the pointer crosses another box";
}

}  // namespace
}  // namespace lusaflex::ui::testing
