/*
 * Tests ScrollBarQt as a vertical bar whose range and steps are in twips. The fixture sets max
 * 12210, large change 1221 and small change 244, and records each Change or Scroll together with
 * the bar's value at that moment. Tests can therefore check both the order of events and the value
 * each handler saw.
 */
#include "platform/qt/scroll_bar_qt.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/failure.h"

namespace lusaflex::platform::qt {
namespace {

struct Recorded {
    std::vector<std::string> events;
    std::vector<int> values;
};

class ScrollBarQtTest : public testing::Test {
  protected:
    ScrollBarQtTest() : bar_(Layout(), nullptr) {
        bar_.SetMax(12210);
        bar_.SetLargeChange(1221);
        bar_.SetSmallChange(244);
        // Change's flag separates a program's SetValue from a user's action, and the record names
        // which one it was.
        bar_.SetEvents({
            .change = [this](bool byProgram) { Record(byProgram ? "Change(program)" : "Change"); },
            .scroll = [this] { Record("Scroll"); },
        });
    }
    static ControlLayout Layout() {
        ControlLayout layout;
        layout.name = "scrollBar";
        layout.kind = ControlKind::VScrollBar;
        layout.width = 160;
        layout.height = 2010;
        return layout;
    }
    void Record(const std::string& event) {
        seen_.events.push_back(event);
        // The value is read inside the handler, so it shows what the bar held when the event
        // fired.
        seen_.values.push_back(bar_.Value());
    }

    ScrollBarQt bar_;
    Recorded seen_;
};

TEST_F(ScrollBarQtTest, StartsAtOneAndAProgramWriteRaisesChangeOnlyWhenTheValueDiffers) {
    EXPECT_EQ(bar_.Value(), 1);
    EXPECT_EQ(bar_.Min(), 0);
    bar_.SetValue(1);
    EXPECT_TRUE(seen_.events.empty());
    bar_.SetValue(500);
    ASSERT_EQ(seen_.events, std::vector<std::string>{"Change(program)"});
    EXPECT_EQ(seen_.values, std::vector<int>{500});  // raised before SetValue returns
}

TEST_F(ScrollBarQtTest, ValueOutsideTheRangeIsRefusedAndLeavesTheBarAlone) {
    // 12211 is one past max and -1 one below min; both throw before any event is raised.
    EXPECT_THROW(bar_.SetValue(12211), PlatformError);
    EXPECT_THROW(bar_.SetValue(-1), PlatformError);
    EXPECT_EQ(bar_.Value(), 1);
    EXPECT_TRUE(seen_.events.empty());
}

TEST_F(ScrollBarQtTest, TrackAndArrowStepByLargeAndSmallChangeInTwips) {
    // Starting at 1, a page step reaches 1222, a single step 1466 and to-maximum 12210; a page
    // step at the maximum leaves the value and raises nothing.
    bar_.triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar_.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar_.triggerAction(QAbstractSlider::SliderToMaximum);
    bar_.triggerAction(QAbstractSlider::SliderPageStepAdd);  // at the end: nothing moves
    EXPECT_EQ(seen_.events, (std::vector<std::string>{"Change", "Change", "Change"}));
    EXPECT_EQ(seen_.values, (std::vector<int>{1222, 1466, 12210}));
}

TEST_F(ScrollBarQtTest, DraggingTheThumbScrollsLiveAndEndsWithOneChange) {
    // While the thumb is held each move raises Scroll, and releasing it raises a single Change at
    // the final value.
    bar_.setSliderDown(true);
    bar_.setSliderPosition(3000);
    bar_.setSliderPosition(6000);
    bar_.setSliderDown(false);
    EXPECT_EQ(seen_.events, (std::vector<std::string>{"Scroll", "Scroll", "Change"}));
    EXPECT_EQ(seen_.values, (std::vector<int>{3000, 6000, 6000}));
}

}  // namespace
}  // namespace lusaflex::platform::qt
