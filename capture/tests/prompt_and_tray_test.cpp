// The capture on/off prompt, the tray icon's events and "Show".
#include <string>
#include <vector>

#include "capture/tray.h"
#include "capture_fixture.h"
#include "platform/dialogs.h"

namespace lusaflex::capture::testing {
namespace {

using Calls = std::vector<std::string>;

// Both answers run through the one fixture, so each pass resets visibility, queued answers and the
// log; the box checks after the loop read the last box shown, the one from the No pass.
TEST_F(CaptureTest, PromptHidesTheWindowAndItsAnswerSetsTheHook) {
    struct Row {
        std::int16_t answer;
        Calls hookCalls;
        bool running;
    };
    const Row rows[] = {
        {platform::vbYes, {"hook20001.StopHook", "hook20001.StartHook"}, true},
        {platform::vbNo, {"hook20001.StopHook"}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        desktop.form.visible = true;
        desktop.dialogs.answers = {row.answer};
        ClearLog();

        capture.atal_Click(3);

        // Hide is logged before the box, so the window is already gone while the user answers. Yes
        // then adds StopHook and StartHook, and No adds StopHook alone.
        Calls expected = {"Form1.Hide", "Dialogs.MsgBox"};
        expected.insert(expected.end(), row.hookCalls.begin(), row.hookCalls.end());
        EXPECT_EQ(calls(), expected);
        EXPECT_FALSE(desktop.form.visible) << "hidden whatever the answer";
        EXPECT_EQ(desktop.hook20001.running, row.running);
    }
    const auto& box = desktop.dialogs.boxes.back();
    EXPECT_EQ(box.title, "Ativa tecla de atalho para captura de palavras");
    EXPECT_EQ(box.prompt,
              "Atalho= CTRL+BOTÃO DIREITO DO MOUSE\r\n"
              "Certas configurações e anti-virus não permitem atalho.\r\n"
              "[SIM]-ativa  [NÃO]-desativa");
    // The box's buttons are checked as a raw number.
    EXPECT_EQ(box.buttons, 4);
}

// Two Yes answers in a row: each start is preceded by a stop, so a running hook is restarted
// rather than started twice, which gives four calls in this order.
TEST_F(CaptureTest, YesWhileTheHookRunsRestartsIt) {
    desktop.dialogs.answers = {platform::vbYes, platform::vbYes};
    capture.atal_Click(3);
    capture.atal_Click(3);
    EXPECT_EQ(desktop.log.Matching("hook20001."),
              (Calls{"hook20001.StopHook", "hook20001.StartHook", "hook20001.StopHook",
                     "hook20001.StartHook"}));
}

// Activation and Show both bring the window back, but activation empties the entry before
// resetting the scroll bar and Show does it after. The menu only opens the popup.
TEST_F(CaptureTest, TrayRestoresDifferInWhereTheEntryIsEmptied) {
    struct Row {
        const char* what;
        void (*act)(platform::fake::FakeDesktop&);
        Calls expected;
    };
    const Row rows[] = {
        {"tray activation",
         [](auto& d) { Icone1_TrayActivate(d.controls(), d.windowManager); },
         {"WindowManager.KeepOnTop(4660)", "Form1.WindowState=0", "Form1.Show",
          "Text1.Text=", "VScroll1.Value=1"}},
        {"Show",
         [](auto& d) { show_Click(d.controls(), d.windowManager); },
         {"WindowManager.KeepOnTop(4660)", "Form1.WindowState=0", "Form1.Show", "VScroll1.Value=1",
          "Text1.Text="}},
        {"tray menu", [](auto& d) { Icone1_TrayMenu(d.controls()); }, {"Form1.PopupMenu(popup)"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh desktop for each row, minimised and with old text in the entry; clearing the log
        // drops the calls made by this setup, so only the action's calls are compared.
        platform::fake::FakeDesktop d;
        d.form.windowState = platform::kMinimized;
        d.Text1.SetText("velho");
        d.log.Clear();
        row.act(d);
        EXPECT_EQ(d.log.calls(), row.expected);
    }
}

}  // namespace
}  // namespace lusaflex::capture::testing
