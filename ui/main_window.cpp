/*
 * Implements the main window's handlers. OnLoad runs start-up: it ends a second instance, opens
 * the dictionary, keeps a notice up for at least kNoticeSeconds, shades the boxes and prints their
 * captions, centres the form, records the pane's home Top, sizes the scroll bar, prints the
 * instructions and then shows the form. Each button has a hot flag, so its caption is reprinted
 * only when its colour changes. Scrolling moves the pane to paneTop_ minus the bar's value.
 * Capture events go straight to capture_, which shares lookUpVerb_ and state.capture. Every
 * platform call runs inside Skip or Abandoning, and both use platform::Attempt.
 */
#include "ui/main_window.h"

#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <utility>

#include "platform/failure.h"
#include "ui/captions.h"
#include "ui/pane_shade.h"
#include "ui/result_pane.h"
#include "ui/window_restore.h"

namespace lusaflex::ui {
namespace {

using platform::Twips;

// The shortest time, in seconds, that the start-up notice stays up.
constexpr float kNoticeSeconds = 0.3f;
// At start-up the pane's height is multiplied by this factor, making the pane far taller than the
// form so that it can be scrolled.
constexpr int kPaneStretch = 7;
// The caption colour while a button is hot; Restore puts kNormal back.
constexpr platform::Colour kHighlight = 255;
constexpr platform::Colour kNormal = 0;
// The left margin and first baseline of the instructions, and the extra drop after each printed
// line.
constexpr Twips kInstructionX = 50;
constexpr Twips kInstructionY = 100;
constexpr Twips kInstructionGap = 50;

// Start-up and the ways out skip a failing step; the other handlers let it
// abandon the rest of their work. Neither lets it reach the back end.
template <typename Step>
void Skip(Step&& step) {
    platform::Attempt(step);
}

template <typename Body>
void Abandoning(Body&& body) {
    platform::Attempt(body);
}

std::int16_t ToInt16(double value) {
    const double rounded = platform::RoundHalfEven(value);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max()) {
        throw platform::PlatformError("valor fora do intervalo de 16 bits: " +
                                      std::to_string(value));
    }
    return static_cast<std::int16_t>(rounded);
}

}  // namespace

// Refers to the window's own hot flag, so Highlight and Restore change the member in place.
// OnPointerOver builds a fresh set on each call.
struct MainWindow::HoverButton {
    platform::PictureBox& box;
    bool& hot;
    std::span<const CaptionRow> caption;
};

// capture_ takes the member lookUpVerb_ after the move. This works only because the header
// declares lookUpVerb_ before capture_.
MainWindow::MainWindow(const platform::MainWindowControls& controls,
                       const platform::Services& services, const ProgramOptions& options,
                       ModuleState& state, engine::Dictionary& dictionary,
                       std::function<void()> lookUpVerb)
    : c_(controls),
      s_(services),
      options_(options),
      state_(state),
      dictionary_(dictionary),
      lookUpVerb_(std::move(lookUpVerb)),
      capture_(controls, services, state.capture, lookUpVerb_,
               [this] { RestoreMainWindow(c_, s_.windowManager); }) {}

void MainWindow::OnLoad() {
    Skip([&] { s_.app.ChangeDirectory(Utf8(options_.programDir)); });

    // If PrevInstance itself fails, the flag stays false and start-up carries on.
    bool secondInstance = false;
    Skip([&] { secondInstance = s_.app.PrevInstance(); });
    if (secondInstance) {
        // Returns after End, so no other start-up step runs in this instance.
        Skip([&] { s_.app.End(); });
        return;
    }

    Skip([&] { c_.captureTrigger.Stop(); });
    // The depth must be stored before PaintShadesAndCaptions, which shades with state_.shade.
    Skip([&] { state_.shade.colourDepth = s_.screen.ColourDepth(); });

    // Opened by full path, so that a working directory that could not be
    // changed still finds the dictionary beside the program. A file that
    // fails shows as damage in the lookups.
    Skip([&] { engine::OpenDictionary(dictionary_, Utf8(options_.dictionaryDir)); });

    // If the clock read fails, t0 stays 0, and WaitForNotice measures from midnight, which
    // normally means no wait at all.
    float t0 = 0;
    Skip([&] { s_.noticeWindow.Show(); });
    Skip([&] { t0 = s_.clock.SecondsSinceMidnight(); });
    Skip([&] { s_.noticeWindow.Print("LUSAFLEX ATIVADO!"); });

    Skip([&] { s_.windowManager.KeepOnTop(c_.form); });
    Skip([&] { c_.trayIcon.SetIconFile(Utf8(options_.programDir / "ZEV.ico")); });
    Skip([&] { c_.trayIcon.SetIconTip("Lusaflex"); });
    Skip([&] { c_.form.Hide(); });
    Skip([&] { c_.trayIcon.ShowTrayIcon(); });
    Skip([&] { c_.form.SetWindowState(platform::kMinimized); });
    // This must come before SizeScrollBar, whose range depends on the stretched height.
    Skip([&] { c_.resultPane.SetHeight(c_.resultPane.Height() * kPaneStretch); });

    PaintShadesAndCaptions();

    // Each half is taken before the subtraction.
    Skip([&] { c_.form.SetTop(s_.screen.Height() / 2 - c_.form.Height() / 2); });
    Skip([&] { c_.form.SetLeft(s_.screen.Width() / 2 - c_.form.Width() / 2); });
    Skip([&] {
        // ScrollPane places the pane relative to this value, so it has to be read before any
        // scrolling.
        paneTop_ = static_cast<std::int32_t>(platform::RoundHalfEven(c_.resultPane.Top()));
    });
    SizeScrollBar();

    Skip([&] { WaitForNotice(t0); });
    PrintInstructions();
    Skip([&] { s_.noticeWindow.Unload(); });

    Skip([&] { s_.windowManager.KeepOnTop(c_.form); });
    Skip([&] { c_.form.SetWindowState(platform::kNormal); });
    Skip([&] { c_.form.Show(); });
    // By ScrollPane's rule, a value of 1 places the pane at paneTop_ - 1.
    Skip([&] { c_.scrollBar.SetValue(1); });
    Skip([&] { c_.searchEntry.SetText(""); });
}

void MainWindow::PaintShadesAndCaptions() {
    auto& shade = state_.shade;
    Skip([&] { ShadeBox(c_.resultPane, shade, 255, 255, 255, 45); });
    Skip([&] { ShadeBox(c_.titleStrip, shade, 240, 240, 255, 25); });
    Skip([&] { PrintCaption(c_.titleStrip, kTitleCaption); });
    Skip([&] { ShadeBox(c_.menuButton, shade, 255, 255, 255, 45); });
    Skip([&] { ShadeBox(c_.hideButton, shade, 255, 255, 255, 45); });
    Skip([&] { ShadeBox(c_.searchButton, shade, 255, 255, 255, 45); });
    Skip([&] { PrintCaption(c_.hideButton, kHideCaption); });
    // The menu caption is printed as its first row and then its last row, in two separate steps.
    // Highlight and Restore print all of kMenuCaption at once.
    Skip([&] { PrintCaption(c_.menuButton, std::span(kMenuCaption).first(1)); });
    Skip([&] { PrintCaption(c_.menuButton, std::span(kMenuCaption).last(1)); });
    Skip([&] { PrintCaption(c_.searchButton, kSearchCaption); });
}

void MainWindow::SizeScrollBar() {
    // A range that does not fit the bar leaves Max as it was; the steps follow
    // whatever Max the bar then has.
    Skip([&] {
        // For example, a pane of 2115 stretched to 14805 on a ScaleHeight of 2595 gives d =
        // -12210, so Max is 12210.
        const float d = c_.form.ScaleHeight() - c_.resultPane.Height();
        c_.scrollBar.SetMax(ToInt16(std::fabs(d)));
    });
    // With Max 12210, LargeChange becomes 1221 and SmallChange becomes 244, because the cast drops
    // the fraction.
    Skip([&] { c_.scrollBar.SetLargeChange(static_cast<std::int16_t>(c_.scrollBar.Max() / 10)); });
    Skip([&] { c_.scrollBar.SetSmallChange(static_cast<std::int16_t>(c_.scrollBar.Max() / 50)); });
}

void MainWindow::WaitForNotice(float t0) {
    // The time of day restarts at midnight: a reading below t0 is on the next day.
    for (;;) {
        float elapsed = s_.clock.SecondsSinceMidnight() - t0;
        if (elapsed < 0) elapsed += platform::kSecondsPerDay;
        if (elapsed >= kNoticeSeconds) return;
        // Rests only for the time that remains, then reads the clock again, so waking early simply
        // loops. A reading taken just after midnight gives a negative difference, and adding a
        // day's seconds turns it into the true small gap.
        s_.clock.Rest(kNoticeSeconds - elapsed);
    }
}

void MainWindow::PrintInstructions() {
    auto& pane = c_.resultPane;
    // Each line is printed, moved down by the gap and returned to the left margin, and each step
    // is tried on its own.
    auto printLine = [&](std::string_view line) {
        Skip([&] { pane.Print(line); });
        Skip([&] { pane.SetCurrentY(pane.CurrentY() + kInstructionGap); });
        Skip([&] { pane.SetCurrentX(kInstructionX); });
    };
    Skip([&] { pane.SetCurrentX(kInstructionX); });
    Skip([&] { pane.SetCurrentY(kInstructionY); });
    printLine("\r\n1- Digite a palavra no campo branco e pesquise!");
    // The extra gap separates the first instruction from the second.
    Skip([&] { pane.SetCurrentY(pane.CurrentY() + kInstructionGap); });
    printLine("\r\n2- Para  a  chamada  automática  ( CTRL + botão");
    printLine("direito do mouse),  consulte o manual. ");
}

void MainWindow::OnResize() {
    // A hidden window cannot take the focus; then nothing more happens here.
    Abandoning([&] {
        c_.searchEntry.SetFocus();
        // Minimising sends the window to the tray: the icon is shown and the form hidden.
        if (c_.form.WindowState() == platform::kMinimized) {
            c_.trayIcon.ShowTrayIcon();
            c_.form.Hide();
        }
    });
}

// The reason is not used; every close request releases both the trigger and the tray icon.
void MainWindow::OnCloseRequest(CloseReason) {
    // Each release is tried even when the other one fails.
    Skip([&] { c_.captureTrigger.Stop(); });
    Skip([&] { c_.trayIcon.RemoveTrayIcon(); });
}

// Only the trigger is released here; the tray icon is removed by OnCloseRequest or Quit.
void MainWindow::OnTerminate() {
    Skip([&] { c_.captureTrigger.Stop(); });
}

void MainWindow::Quit() {
    // The program must end even when a release fails.
    Skip([&] { c_.captureTrigger.Stop(); });
    Skip([&] { c_.trayIcon.RemoveTrayIcon(); });
    Skip([&] { s_.app.End(); });
}

// Returns false only for Enter, after resetting the bar and running the lookup; every other key
// returns true. The bar is reset before the lookup here, but after it in OnSearchClicked.
bool MainWindow::OnSearchEntryKey(char32_t typed) {
    if (typed != kEnterKey) return true;
    Abandoning([&] {
        c_.scrollBar.SetValue(1);
        lookUpVerb_();
    });
    return false;
}

void MainWindow::OnSearchClicked() {
    Abandoning([&] {
        lookUpVerb_();
        c_.scrollBar.SetValue(1);
    });
}

void MainWindow::OnMenuButtonClicked() {
    Abandoning([&] {
        // If the focus cannot be set, Abandoning drops the rest, so no menu appears.
        c_.searchEntry.SetFocus();
        c_.form.PopupMenu(platform::Menu::menuButtonMenu);
    });
}

void MainWindow::OnHideClicked() {
    Abandoning([&] {
        // As with the menu button, a failed focus leaves the form visible.
        c_.searchEntry.SetFocus();
        c_.form.Hide();
    });
}

void MainWindow::OnTitleStripPressed() {
    Abandoning([&] { s_.windowManager.BeginDrag(c_.form); });
}

// Does nothing when the button is already hot, so repeated move events do not reprint the caption.
void MainWindow::Highlight(const HoverButton& button) {
    if (button.hot) return;
    button.box.SetForeColor(kHighlight);
    PrintCaption(button.box, button.caption);
    // The flag is set only after the print succeeds. If printing throws, the flag stays false and
    // the next move tries again.
    button.hot = true;
}

void MainWindow::Restore(const HoverButton& button) {
    if (!button.hot) return;
    button.box.SetForeColor(kNormal);
    PrintCaption(button.box, button.caption);
    button.hot = false;
}

// Each case highlights at most one button and restores the other two, while TitleStrip and
// ResultPane restore all three. Restoring a button that is not hot does nothing.
void MainWindow::OnPointerOver(Box box) {
    const HoverButton search{c_.searchButton, searchHot_, kSearchCaption};
    const HoverButton menu{c_.menuButton, menuHot_, kMenuCaption};
    const HoverButton hide{c_.hideButton, hideHot_, kHideCaption};
    Abandoning([&] {
        switch (box) {
            case Box::TitleStrip:
            case Box::ResultPane:
                Restore(search);
                Restore(hide);
                Restore(menu);
                break;
            case Box::SearchButton:
                Highlight(search);
                Restore(hide);
                Restore(menu);
                break;
            case Box::MenuButton:
                Highlight(menu);
                Restore(hide);
                Restore(search);
                break;
            case Box::HideButton:
                Highlight(hide);
                Restore(menu);
                Restore(search);
                break;
        }
    });
}

void MainWindow::OnResultPaneClicked(Twips y) {
    // On the line naming the other verbs of the looked-up form, the next of
    // them; anywhere else nothing.
    Abandoning([&] { ShowNextVerb(c_.resultPane, state_.shade, state_.lookup, y); });
}

void MainWindow::ScrollPane() {
    Abandoning([&] {
        const std::int32_t value = c_.scrollBar.Value();
        // For example, a paneTop_ of 240 and a value of 1221 give Top -981, which moves the pane
        // up by 1221.
        c_.resultPane.SetTop(static_cast<float>(paneTop_ - value));
        c_.searchEntry.SetFocus();
    });
}

// Both bar events run the same move.
void MainWindow::OnScrollBarChange() { ScrollPane(); }

void MainWindow::OnScrollBarScroll() { ScrollPane(); }

// Timer and capture events are passed to capture_ unchanged.
void MainWindow::OnCaptureTimer() { capture_.OnCaptureTimer(); }

void MainWindow::OnCaptureRequested(platform::WordSource& source) {
    capture_.OnCaptureRequested(source);
}

void MainWindow::OnCaptureWordArrived() { capture_.OnCaptureWordArrived(); }

void MainWindow::OnNonCapturePress() { capture_.OnNonCapturePress(); }

void MainWindow::OnTrayIconActivated() {
    // The entry is emptied before the pane goes to its top, unlike "Show".
    Abandoning([&] {
        s_.windowManager.KeepOnTop(c_.form);
        c_.form.SetWindowState(platform::kNormal);
        c_.form.Show();
        c_.searchEntry.SetText("");
        c_.scrollBar.SetValue(1);
    });
}

void MainWindow::OnTrayIconMenu() {
    Abandoning([&] { c_.form.PopupMenu(platform::Menu::popup); });
}

// Instructions and HelpHtml both open the HTM help. A value with no case falls out of the switch
// and does nothing.
void MainWindow::OnMenuCommand(MenuCommand command) {
    switch (command) {
        case MenuCommand::Instructions:
        case MenuCommand::HelpHtml:
            return OpenHelp("lsfhelp.htm");
        case MenuCommand::HelpText:
            return OpenHelp("lsfhelp.txt");
        case MenuCommand::CreateShortcut:
            return CreateShortcut();
        case MenuCommand::Show:
            // The window is restored first and the entry cleared afterwards, the opposite order to
            // OnTrayIconActivated.
            return Abandoning([&] {
                RestoreMainWindow(c_, s_.windowManager);
                c_.searchEntry.SetText("");
            });
        case MenuCommand::CaptureToggle:
            return Abandoning([&] { capture_.OnCaptureToggle(); });
        case MenuCommand::Quit:
            return Quit();
    }
}

void MainWindow::OpenHelp(std::string_view fileName) {
    Abandoning([&] { s_.launcher.OpenDocument(fileName); });
}

// If the hourglass cannot be set, the outer Abandoning skips everything else. The inner Skip makes
// sure the pointer is reset even when DoEvents or the shortcut fails.
void MainWindow::CreateShortcut() {
    Abandoning([&] {
        c_.form.SetMousePointer(platform::kHourglass);
        // The hourglass goes away even when the shortcut cannot be made.
        Skip([&] {
            s_.app.DoEvents();
            s_.launcher.CreateDesktopShortcut("Lusaflex");
        });
        c_.form.SetMousePointer(platform::kDefaultPointer);
    });
}

}  // namespace lusaflex::ui
