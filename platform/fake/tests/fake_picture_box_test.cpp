#include "platform/fake/fake_picture_box.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "platform/fake/fake_text_box.h"

namespace lusaflex::platform::fake {
namespace {

TEST(FakePictureBox, PrintFollowsTheCanvasRulesAndRecordsEachRun) {
    FakePictureBox box(1000, 2000, 0, 200);
    box.SetCurrentX(50);
    box.SetCurrentY(100);
    box.SetForeColor(Rgb(255, 0, 0));
    box.Print("um\r\ndois");
    EXPECT_EQ(box.CurrentX(), 0);
    EXPECT_EQ(box.CurrentY(), 500);
    const auto prints = box.Prints();
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_EQ(std::tuple(prints[0].x, prints[0].y, prints[0].text),
              std::tuple(50.0f, 100.0f, std::string("um")));
    EXPECT_EQ(std::tuple(prints[1].x, prints[1].y, prints[1].text),
              std::tuple(0.0f, 300.0f, std::string("dois")));
    EXPECT_EQ(prints[1].colour, Rgb(255, 0, 0));
    box.Print("");  // an empty text still moves one line down
    EXPECT_EQ(box.CurrentY(), 700);
    EXPECT_EQ(box.PrintedText(), "um\ndois\n\n");
}

TEST(FakePictureBox, ShowsOnlyWhatFollowsTheLastCls) {
    FakePictureBox box;
    box.Print("antes");
    box.FillBox(0, 0, 10, 10, 7);
    box.Cls();
    EXPECT_EQ(std::tuple(box.CurrentX(), box.CurrentY()), std::tuple(0.0f, 0.0f));
    box.FillBox(1, 2, 3, 4, 9);
    box.Print("depois");
    EXPECT_EQ(box.PrintedText(), "depois\n");
    ASSERT_EQ(box.Fills().size(), 1u);
    EXPECT_EQ(box.Fills()[0].colour, 9u);
    EXPECT_EQ(box.ClsCount(), 1);
    EXPECT_EQ(box.events().size(), 5u);  // the whole history stays
    EXPECT_EQ(box.TextHeight(), FakePictureBox::kDefaultTextHeight);
}

TEST(FakeTextBox, CountsFocusAndFailsWhenTold) {
    FakeTextBox text("amar");
    text.SetFocus();
    EXPECT_EQ(text.FocusCount(), 1);
    text.SetFocusFails(true);
    EXPECT_THROW(text.SetFocus(), PlatformError);
    EXPECT_EQ(text.FocusCount(), 1);
    EXPECT_EQ(text.Text(), "amar");
}

}  // namespace
}  // namespace lusaflex::platform::fake
