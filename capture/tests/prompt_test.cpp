// The capture on/off prompt.
#include <algorithm>
#include <string>
#include <vector>

#include "capture_fixture.h"
#include "platform/dialogs.h"

namespace lusaflex::capture::testing {
namespace {

using Calls = std::vector<std::string>;

// Hide comes before the prompt for either answer. Yes adds Stop then Start, and No adds Stop
// alone, so the trigger's running flag follows the answer.
TEST_F(CaptureTest, PromptHidesTheWindowAndItsAnswerSwitchesTheTrigger) {
    struct Row {
        std::int16_t answer;
        Calls hookCalls;
        bool running;
    };
    const Row rows[] = {
        {platform::vbYes, {"captureTrigger.Stop", "captureTrigger.Start"}, true},
        {platform::vbNo, {"captureTrigger.Stop"}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        desktop.form.visible = true;
        desktop.dialogs.answers = {row.answer};
        ClearLog();

        capture.OnCaptureToggle();

        Calls expected = {"MainWindow.Hide", "Dialogs.MsgBox"};
        expected.insert(expected.end(), row.hookCalls.begin(), row.hookCalls.end());
        EXPECT_EQ(calls(), expected);
        EXPECT_FALSE(desktop.form.visible) << "hidden whatever the answer";
        EXPECT_EQ(desktop.captureTrigger.running, row.running);
    }
    // These checks read the box from the No pass, the last one shown; both passes show the same
    // prompt.
    const auto& box = desktop.dialogs.boxes.back();
    EXPECT_EQ(box.title, "Ativa tecla de atalho para captura de palavras");
    EXPECT_EQ(box.prompt,
              "Atalho= CTRL+BOTÃO DIREITO DO MOUSE\r\n"
              "Certas configurações e anti-virus não permitem atalho.\r\n"
              "[SIM]-ativa  [NÃO]-desativa");
    EXPECT_EQ(box.buttons, 4);
}

// Answering Yes while the trigger already runs stops it first, so the second toggle logs Stop and
// Start again rather than a second Start on a live trigger.
TEST_F(CaptureTest, YesWhileTheTriggerRunsRestartsIt) {
    desktop.dialogs.answers = {platform::vbYes, platform::vbYes};
    capture.OnCaptureToggle();
    capture.OnCaptureToggle();
    EXPECT_EQ(desktop.log.Matching("captureTrigger."),
              (Calls{"captureTrigger.Stop", "captureTrigger.Start", "captureTrigger.Stop",
                     "captureTrigger.Start"}));
}

// The boxes that said how to bind a shortcut.
int HelpBoxes(const platform::fake::FakeDialogs& dialogs) {
    // Matches on the prompt text, so only the help message is counted, never the capture prompt or
    // the offer to add a binding.
    return static_cast<int>(
        std::count_if(dialogs.boxes.begin(), dialogs.boxes.end(),
                      [](const auto& box) { return box.prompt == kBindingHelp; }));
}

// Each row sets what Start reports and whether AddBinding succeeds. Listening adds nothing.
// CanAddBinding asks a second Yes/No: a Yes with a written binding ends there, while No or a
// failed write falls through to the help box. NeedsBinding shows the help at once. In the refused
// row, AddBinding is never called, so its added value is not used.
TEST(CaptureToggle, ATriggerWithoutABindingOffersTheDesktopsOnceOrSaysHowToMakeOne) {
    using platform::TriggerStart;
    struct Row {
        const char* what;
        TriggerStart start;
        std::vector<std::int16_t> answers;  // the capture prompt's, then the offer's
        bool added;
        Calls expected;  // after the capture prompt and the trigger's restart
    };
    const Row rows[] = {
        {"a portal shortcut", TriggerStart::Listening, {platform::vbYes}, true, {}},
        {"GNOME's binding, accepted",
         TriggerStart::CanAddBinding,
         {platform::vbYes, platform::vbYes},
         true,
         {"Dialogs.MsgBox", "captureTrigger.AddBinding"}},
        {"GNOME's binding, refused: how to make one",
         TriggerStart::CanAddBinding,
         {platform::vbYes, platform::vbNo},
         true,
         {"Dialogs.MsgBox", "Dialogs.MsgBox"}},
        {"GNOME's binding, accepted but not written",
         TriggerStart::CanAddBinding,
         {platform::vbYes, platform::vbYes},
         false,
         {"Dialogs.MsgBox", "captureTrigger.AddBinding", "Dialogs.MsgBox"}},
        {"nothing to bind: how to make one",
         TriggerStart::NeedsBinding,
         {platform::vbYes},
         true,
         {"Dialogs.MsgBox"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        platform::fake::FakeDesktop desktop;
        CaptureState state;
        // Each row gets its own capture, because the help-shown flag lives in it and a shared one
        // would hide the help from later rows. The lookup and restore callbacks are empty because
        // no capture runs here.
        WordCapture capture(
            desktop.controls(), desktop.services(), state, [] {}, [] {});
        desktop.captureTrigger.startResult = row.start;
        desktop.captureTrigger.addBindingResult = row.added;
        desktop.dialogs.answers.assign(row.answers.begin(), row.answers.end());

        capture.OnCaptureToggle();

        // Hide, the capture prompt, Stop and Start come first in every row, and the row's own
        // calls follow.
        Calls expected = {"MainWindow.Hide", "Dialogs.MsgBox", "captureTrigger.Stop",
                          "captureTrigger.Start"};
        expected.insert(expected.end(), row.expected.begin(), row.expected.end());
        EXPECT_EQ(desktop.log.calls(), expected);
        const auto& boxes = desktop.dialogs.boxes;
        // boxes[0] is the capture prompt, so boxes[1] is the offer to add a binding.
        if (row.start == TriggerStart::CanAddBinding) {
            EXPECT_EQ(boxes[1].prompt, kAddBindingPrompt);
            EXPECT_EQ(boxes[1].buttons, platform::vbYesNo);
        }
        // Only rows that reached the help check it: it has OK alone and the binding title.
        const int helped = HelpBoxes(desktop.dialogs);
        if (helped > 0) {
            EXPECT_EQ(boxes.back().buttons, platform::vbOKOnly);
            EXPECT_EQ(boxes.back().title, "Atalho para a captura de palavras");
        }

        // Switched on again in the same run: the way to bind one is not said again.
        desktop.captureTrigger.startResult = TriggerStart::NeedsBinding;
        desktop.dialogs.answers = {platform::vbYes};
        capture.OnCaptureToggle();
        EXPECT_EQ(HelpBoxes(desktop.dialogs), 1);
    }
}

}  // namespace
}  // namespace lusaflex::capture::testing
