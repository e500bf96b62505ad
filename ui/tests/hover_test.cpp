// Hover highlighting: which captions a sequence of pointer moves reprints.
#include <string>
#include <vector>

#include "form1_fixture.h"

namespace lusaflex::ui::testing {
namespace {

using Calls = std::vector<std::string>;

// "P3+" : Picture3's caption reprinted in red; "P3-" : in black.
const Calls kSearchRed = {"Picture3.ForeColor=255", "Picture3.Print(Pesquisa)"};
const Calls kSearchBlack = {"Picture3.ForeColor=0", "Picture3.Print(Pesquisa)"};
const Calls kMenuRed = {"Picture4.ForeColor=255", "Picture4.Print(=)", "Picture4.Print(=)"};
const Calls kMenuBlack = {"Picture4.ForeColor=0", "Picture4.Print(=)", "Picture4.Print(=)"};
const Calls kHideRed = {"Picture5.ForeColor=255", "Picture5.Print(-)"};
const Calls kHideBlack = {"Picture5.ForeColor=0", "Picture5.Print(-)"};

Calls Join(std::initializer_list<Calls> parts) {
    Calls out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct HoverCase {
    const char* moves;  // boxes the pointer moves over, in order: '1' .. '5'
    Calls reprints;     // for the last move only
};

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
        platform::fake::FakeDesktop d;
        engine::Dictionary dict;
        ModuleState s;
        Form1 f(d.controls(), d.services(), s, dict, [] {});
        const std::string moves = c.moves;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            if (i + 1 == moves.size()) d.log.Clear();
            switch (moves[i]) {
                case '1':
                    f.Picture1_MouseMove(0, 0, 10, 10);
                    break;
                case '2':
                    f.Picture2_MouseMove(0, 0, 10, 10);
                    break;
                case '3':
                    f.Picture3_MouseMove(0, 0, 10, 10);
                    break;
                case '4':
                    f.Picture4_MouseMove(0, 0, 10, 10);
                    break;
                case '5':
                    f.Picture5_MouseMove(0, 0, 10, 10);
                    break;
            }
        }
        EXPECT_EQ(d.log.calls(), c.reprints);
    }
}

TEST_F(Form1Test, ReprintDrawsTheCaptionAtItsStartUpPlace) {
    Load();
    desktop.Picture4.ClearEvents();
    form.Picture4_MouseMove(0, 0, 10, 10);
    const auto& events = desktop.Picture4.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].x, 30);
    EXPECT_EQ(events[0].y, -90);
    EXPECT_EQ(events[1].y, -60);
    EXPECT_EQ(events[1].colour, 255u);
}

TEST_F(Form1Test, HighlightSurvivesHidingAndOtherEvents) {
    Load();
    form.Picture5_MouseMove(0, 0, 10, 10);
    form.Picture5_Click();
    form.show_Click(0);
    std::int16_t key = 13;
    form.Text1_KeyPress(key);
    desktop.log.Clear();
    form.Picture1_MouseMove(0, 0, 10, 10);
    EXPECT_EQ(calls(), kHideBlack) << "still red until the pointer crosses another box";
}

}  // namespace
}  // namespace lusaflex::ui::testing
