// Start-up: what the user sees once the main window first shows, and what a
// failing step, a second instance or a slow or midnight clock change about it.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "main_window_fixture.h"

namespace lusaflex::ui::testing {
namespace {

using Calls = std::vector<std::string>;
using platform::fake::CanvasEvent;

// Prefixes of the calls made on the five picture boxes, whose drawing other tests check.
constexpr std::string_view kPictureBoxes[] = {"titleStrip.", "resultPane.", "searchButton.",
                                              "menuButton.", "hideButton."};

// Drops clock readings and picture-box calls, so the list stays the same whatever the clock and
// the colour depth.
std::vector<std::string> WithoutClockAndPictures(const Calls& calls) {
    std::vector<std::string> out;
    for (const auto& call : calls) {
        const bool onAPictureBox =
            std::ranges::any_of(kPictureBoxes, [&](auto box) { return call.starts_with(box); });
        if (!call.starts_with("Clock.") && !onAPictureBox) out.push_back(call);
    }
    return out;
}

TEST_F(MainWindowTest, StartUpRunsItsStepsInOrder) {
    form.OnLoad();

    const Calls expected = {
        "App.ChangeDirectory(" + kProgramDir + ")",
        "captureTrigger.Stop",
        "Screen.ColourDepth",
        "NoticeWindow.Show",
        "NoticeWindow.Print(LUSAFLEX ATIVADO!)",
        "WindowManager.KeepOnTop(4660)",
        "trayIcon.IconFile=" + kIconFile,
        "trayIcon.IconTip=Lusaflex",
        "MainWindow.Hide",
        "trayIcon.ShowTrayIcon",
        "MainWindow.WindowState=1",
        "searchEntry.SetFocus",   // OnResize: refused while hidden, so it stops there
        "MainWindow.Top=4417.5",  // 11520 / 2 - 2685 / 2
        "MainWindow.Left=5085",   // 15360 / 2 - 5190 / 2
        "scrollBar.Max=12210",
        "scrollBar.LargeChange=1221",
        "scrollBar.SmallChange=244",
        "NoticeWindow.Unload",
        "WindowManager.KeepOnTop(4660)",
        "MainWindow.WindowState=0",
        "searchEntry.SetFocus",
        "MainWindow.Show",
        "scrollBar.Value=1",  // already 1: no Change
        "searchEntry.Text=",
    };
    EXPECT_EQ(WithoutClockAndPictures(calls()), expected);

    // The notice time is read right after the notice is shown; the wait ends
    // before the instructions and the notice's unload.
    const auto& log = desktop.log;
    // The call right after the notice shows must be the first clock reading, which starts the
    // notice's wait.
    EXPECT_EQ(log.calls()[log.IndexOf("NoticeWindow.Show") + 1], "Clock.Read");
    // Index of the last "Clock.Read". The reverse iterator's base points one past it, so 1 is
    // subtracted.
    const int lastRead =
        static_cast<int>(std::find(log.calls().rbegin(), log.calls().rend(), "Clock.Read").base() -
                         log.calls().begin()) -
        1;
    EXPECT_GT(lastRead, log.IndexOf("scrollBar.SmallChange=244"));
    EXPECT_LT(lastRead,
              log.IndexOf("resultPane.Print(\r\n1- Digite a palavra no campo branco e pesquise!)"));
    // The pane is stretched to 14805 twips, seven times 2115. This comes after the window is
    // minimised and before the title strip's caption.
    const int stretch = log.IndexOf("resultPane.Height=14805");
    EXPECT_GT(stretch, log.IndexOf("MainWindow.WindowState=1"));
    EXPECT_LT(stretch, log.IndexOf("titleStrip.Print(           R O R E Z E R U - 2 0 0 0 )"));
}

TEST_F(MainWindowTest, StartUpLeavesTheDesignedFigures) {
    form.OnLoad();

    EXPECT_EQ(form.paneTop(), 240);
    EXPECT_EQ(desktop.resultPane.Height(), 14805);
    // Max is the stretched height less 2595: 14805 − 2595 = 12210. The steps are a tenth and a
    // fiftieth of it, truncated: 1221 and 244.
    EXPECT_EQ(desktop.scrollBar.max, 12210);
    EXPECT_EQ(desktop.scrollBar.largeChange, 1221);
    EXPECT_EQ(desktop.scrollBar.smallChange, 244);
    EXPECT_EQ(desktop.scrollBar.value, 1);
    EXPECT_TRUE(desktop.form.visible);
    EXPECT_EQ(desktop.form.windowState, platform::kNormal);
    EXPECT_EQ(desktop.searchEntry.Text(), "");
    EXPECT_TRUE(desktop.trayIcon.shown);
    EXPECT_FALSE(desktop.noticeWindow.shown);
    EXPECT_FALSE(desktop.captureTrigger.running);
    EXPECT_EQ(state.shade.colourDepth, 32);
    // The last three shades started from white, and later lookups start there.
    EXPECT_EQ(state.shade.baseRed, 255);
    EXPECT_EQ(state.shade.baseGreen, 255);
    EXPECT_EQ(state.shade.baseBlue, 255);
}

// Formats each print as "x,y text", so both the place and the caption are checked.
std::vector<std::string> Prints(const platform::fake::FakePictureBox& box) {
    std::vector<std::string> out;
    for (const auto& e : box.events()) {
        if (e.kind == CanvasEvent::Kind::Print) {
            out.push_back(platform::fake::Num(e.x) + "," + platform::fake::Num(e.y) + " " + e.text);
        }
    }
    return out;
}

// Counts the fills on a box. Zero means the box kept its flat colour.
int Fills(const platform::fake::FakePictureBox& box) {
    int n = 0;
    for (const auto& e : box.events()) n += e.kind == CanvasEvent::Kind::Fill;
    return n;
}

TEST_F(MainWindowTest, CaptionsAndInstructionsAppearWhateverTheColourDepth) {
    // One depth at 8 bits, where nothing is shaded, and one above it.
    for (const int depth : {8, 24}) {
        SCOPED_TRACE(depth);
        platform::fake::FakeDesktop d;
        ModuleState s;
        engine::Dictionary dict;
        // A separate desktop and form for each depth, so each pass starts from untouched boxes.
        MainWindow f(d.controls(), d.services(), kOptions, s, dict, [] {});
        d.Connect(f);
        d.screen.colourDepth = depth;

        f.OnLoad();

        // Text lines are 225 twips high in the fake boxes.
        EXPECT_EQ(Prints(d.titleStrip), Calls{"50,10            R O R E Z E R U - 2 0 0 0 "});
        EXPECT_EQ(Prints(d.searchButton), Calls{"200,20 Pesquisa"});
        EXPECT_EQ(Prints(d.menuButton), (Calls{"30,-90 =", "30,-60 ="}));
        EXPECT_EQ(Prints(d.hideButton), Calls{"25,-105 -"});
        const Calls instructions = {
            "50,100 ",
            "0,325 1- Digite a palavra no campo branco e pesquise!",
            "50,650 ",
            "0,875 2- Para  a  chamada  automática  ( CTRL + botão",
            "50,1150 direito do mouse),  consulte o manual. ",
        };
        EXPECT_EQ(Prints(d.resultPane), instructions);
        for (const auto* box :
             {&d.titleStrip, &d.resultPane, &d.searchButton, &d.menuButton, &d.hideButton}) {
            if (depth > 8) {
                EXPECT_GT(Fills(*box), 0);
            } else {
                EXPECT_EQ(Fills(*box), 0) << "flat design colours at 8 bits per pixel";
            }
        }
        // Captions go over the shade, never under it.
        const auto& events = d.searchButton.events();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().kind, CanvasEvent::Kind::Print);
    }
}

TEST_F(MainWindowTest, SecondInstanceEndsAtOnceTouchingNothing) {
    desktop.app.prevInstance = true;
    form.OnLoad();

    // With an earlier instance running, only the directory change and App.End happen: no
    // dictionary is opened and nothing is drawn.
    EXPECT_EQ(calls(), (Calls{"App.ChangeDirectory(" + kProgramDir + ")", "App.End"}));
    EXPECT_TRUE(desktop.app.ended);
    EXPECT_EQ(dictionary.index(), nullptr);
    EXPECT_TRUE(desktop.resultPane.events().empty());
}

struct SkipCase {
    const char* what;
    std::function<void(platform::fake::FakeDesktop&)> breakIt;
};

// Each row makes one start-up step fail in the fake desktop.
const SkipCase kSkips[] = {
    {"working directory", [](auto& d) { d.app.FailOn("ChangeDirectory"); }},
    {"previous-instance flag", [](auto& d) { d.app.FailOn("PrevInstance"); }},
    {"stopping the capture trigger", [](auto& d) { d.captureTrigger.FailOn("Stop"); }},
    {"colour depth", [](auto& d) { d.screen.FailOn("ColourDepth"); }},
    {"notice window", [](auto& d) { d.noticeWindow.FailOn("Show"); }},
    {"clock", [](auto& d) { d.clock.FailOn("Read"); }},
    {"KeepOnTop", [](auto& d) { d.windowManager.FailOn("KeepOnTop"); }},
    {"icon file", [](auto& d) { d.trayIcon.FailOn("IconFile=" + kIconFile); }},
    {"tray icon refused", [](auto& d) { d.trayIcon.FailOn("ShowTrayIcon"); }},
    {"hiding", [](auto& d) { d.form.FailOn("Hide"); }},
    {"minimising", [](auto& d) { d.form.FailOn("WindowState=1"); }},
    {"pane stretch", [](auto& d) { d.resultPane.FailOn("Height=14805"); }},
    {"title caption", [](auto& d) { d.titleStrip.FailOn("Print"); }},
    {"scroll range", [](auto& d) { d.scrollBar.FailOn("Max=12210"); }},
    {"notice unload", [](auto& d) { d.noticeWindow.FailOn("Unload"); }},
    {"first instruction", [](auto& d) { d.resultPane.FailOn("Print", 1); }},
};

// Whatever step fails, the window shows once, the entry is emptied once, and the last instruction
// line is still printed. A failure skips only its own step.
TEST_F(MainWindowTest, FailingStepIsSkippedAndTheWindowStillComesUp) {
    for (const auto& c : kSkips) {
        SCOPED_TRACE(c.what);
        platform::fake::FakeDesktop d;
        ModuleState s;
        engine::Dictionary dict;
        MainWindow f(d.controls(), d.services(), kOptions, s, dict, [] {});
        d.Connect(f);
        c.breakIt(d);

        f.OnLoad();

        EXPECT_FALSE(d.app.ended);
        EXPECT_TRUE(d.form.visible);
        EXPECT_EQ(d.searchEntry.Text(), "");
        EXPECT_EQ(f.paneTop(), 240);
        EXPECT_EQ(d.log.Count("MainWindow.Show"), 1);
        EXPECT_EQ(d.log.Count("searchEntry.Text="), 1);
        EXPECT_NE(d.log.IndexOf("resultPane.Print(direito do mouse),  consulte o manual. )"), -1);
    }
}

TEST_F(MainWindowTest, RangeThatDoesNotFitTheBarLeavesMaxAndStepsFollowIt) {
    // Stretched seven times, 6000 becomes 42000. 42000 − 2595 = 39405 is over 32767, so Max is not
    // set.
    desktop.resultPane.SetHeight(6000);  // 42000 after the stretch: |2595 - 42000| > 32767
    desktop.log.Clear();
    form.OnLoad();
    EXPECT_EQ(desktop.log.Count("scrollBar.Max=12210"), 0);
    // The bar keeps 32767 and the steps follow it: 32767 / 10 gives 3276 and 32767 / 50 gives 655.
    EXPECT_EQ(desktop.scrollBar.max, 32767);
    EXPECT_EQ(desktop.scrollBar.largeChange, 3276);
    EXPECT_EQ(desktop.scrollBar.smallChange, 655);
    EXPECT_TRUE(desktop.form.visible);
}

TEST_F(MainWindowTest, MissingDataFileStillShowsTheWindowWithItsInstructions) {
    // The fake application directory holds no dictionary at all.
    form.OnLoad();
    EXPECT_EQ(dictionary.data(), nullptr);
    EXPECT_TRUE(desktop.form.visible);
    EXPECT_NE(desktop.resultPane.PrintedText().find("1- Digite a palavra"), std::string::npos);
}

// A clock script for the notice wait. t0 is read when the notice shows, and each later reading is
// compared with it until 0.3 s have passed.
struct WaitCase {
    const char* what;
    std::vector<float> readings;  // t0 first, then the wait's readings
    // How many readings the wait takes after t0.
    int waitReadings;
};

// Values exact in single precision, so that the sums are too.
const WaitCase kWaits[] = {
    {"notice stays 0.3 s", {1000.0f, 1000.125f, 1000.25f, 1000.5f}, 3},
    {"steps already took longer", {1000.0f, 1001.0f}, 1},
    {"exactly 0.3 s later", {0.0f, 0.1f, 0.3f}, 2},
    {"across midnight", {86399.875f, 86399.9375f, 0.0625f, 0.25f}, 3},
    {"clock set back", {1000.0f, 995.0f}, 1},
};

// Traces: 1000.125 and 1000.25 fall short of 0.3 s, and 1000.5 ends the wait after three readings.
// A reading of exactly 0.3 s ends it. Across midnight, 86399.9375 and 0.0625 are 0.0625 s and
// 0.1875 s on, and 0.25 is 0.375 s on, which ends it. A clock set back ends the wait at its first
// reading.
TEST(StartUpWait, NoticeWaitEndsAfterAboutAThirdOfASecondEvenAcrossMidnight) {
    for (const auto& c : kWaits) {
        SCOPED_TRACE(c.what);
        platform::fake::FakeDesktop d;
        ModuleState s;
        engine::Dictionary dict;
        MainWindow f(d.controls(), d.services(), kOptions, s, dict, [] {});
        d.Connect(f);
        d.clock.readings.assign(c.readings.begin(), c.readings.end());
        d.clock.step = 1000;  // a wait that runs past the readings ends at once
        // A wait that does not end fails the case instead of hanging it.
        d.clock.FailOn("Read", platform::fake::Recorder::kAlways,
                       static_cast<int>(c.readings.size()) + 20);

        f.OnLoad();

        // One reading is t0, and the rest belong to the wait.
        EXPECT_EQ(d.log.Count("Clock.Read") - 1, c.waitReadings);
        // Between two readings the program rests instead of spinning.
        EXPECT_EQ(d.log.Count("Clock.Rest"), c.waitReadings - 1);
    }
}

}  // namespace
}  // namespace lusaflex::ui::testing
