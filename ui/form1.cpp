/*
 * Handles the main window's events. Form_Load starts the program: it opens the dictionary, shows
 * form2 for at least kNoticeSeconds, sends the window to the tray and paints the boxes. The other
 * handlers look up verbs, swap caption colours on hover, scroll the result pane, and hand capture
 * and tray work to capture_ and the capture functions. The hover handlers share three hot flags,
 * so each caption is reprinted only when its state changes. ScrollPane places Picture2 from
 * paneTop_, which Form_Load records after stretching the pane. Every platform step goes through
 * Skip or Abandoning.
 */
#include "ui/form1.h"

#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <utility>

#include "capture/tray.h"
#include "engine/file_names.h"
#include "platform/failure.h"
#include "ui/captions.h"
#include "ui/pane_shade.h"
#include "ui/result_pane.h"

namespace lusaflex::ui {
namespace {

using platform::Twips;

constexpr float kNoticeSeconds = 0.3f;
constexpr int kPaneStretch = 7;
constexpr platform::Colour kHighlight = 255;
constexpr platform::Colour kNormal = 0;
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
    // This is the same call as Skip; the difference is in use, since callers wrap a whole handler
    // body, so a throw skips everything after it.
    platform::Attempt(body);
}

std::int16_t ToInt16(double value) {
    // Rounded half to even before the range check: 2.5 becomes 2, and 32767.5 becomes 32768, which
    // throws.
    const double rounded = platform::RoundHalfEven(value);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max()) {
        throw platform::PlatformError("valor fora do intervalo de 16 bits: " +
                                      std::to_string(value));
    }
    return static_cast<std::int16_t>(rounded);
}

}  // namespace

// Refers to the form's own box and hot flag, so Highlight and Restore change the member flags in
// place.
struct Form1::HoverButton {
    platform::PictureBox& box;
    std::int16_t& hot;
    std::span<const CaptionRow> caption;
};

Form1::Form1(const platform::MainWindowControls& controls, const platform::Services& services,
             ModuleState& state, engine::Dictionary& dictionary, std::function<void()> lookUpVerb)
    : c_(controls),
      s_(services),
      state_(state),
      dictionary_(dictionary),
      lookUpVerb_(std::move(lookUpVerb)),
      capture_(controls, services, state.capture, lookUpVerb_) {}

void Form1::Form_Load() {
    std::string appPath;
    Skip([&] { appPath = s_.app.Path(); });
    Skip([&] { s_.app.ChangeDirectory(appPath); });

    bool secondInstance = false;
    Skip([&] { secondInstance = s_.app.PrevInstance(); });
    if (secondInstance) {
        Skip([&] { s_.app.End(); });
        // A second instance ends at once and skips the rest of start-up.
        return;
    }

    Skip([&] { c_.hook20001.StopHook(); });
    Skip([&] { state_.shade.colourDepth = s_.screen.ColourDepth(); });

    // Opened by full path, so that a working directory that could not be
    // changed still finds the dictionary beside the program.
    Skip([&] { dictionary_.OpenIndex(engine::FileInDirectory(appPath, "pldef")); });
    Skip([&] { dictionary_.OpenData(engine::FileInDirectory(appPath, "lsfbase")); });
    // The third file, the other verbs of shared forms, is optional.
    Skip([&] { dictionary_.OpenOthers(engine::FileInDirectory(appPath, "ploutros")); });

    float t0 = 0;
    Skip([&] { s_.form2.Show(); });
    // Read after form2 shows, so the wait is measured from when the notice appears.
    Skip([&] { t0 = s_.clock.SecondsSinceMidnight(); });
    Skip([&] { s_.form2.Print("LUSAFLEX ATIVADO!"); });

    Skip([&] { s_.windowManager.KeepOnTop(c_.form); });
    Skip([&] { c_.Icone1.SetIconFile(appPath + "\\" + "ZEV.ico"); });
    Skip([&] { c_.Icone1.SetIconTip("Lusaflex"); });
    Skip([&] { c_.form.Hide(); });
    Skip([&] { c_.Icone1.ShowTrayIcon(); });
    Skip([&] { c_.form.SetWindowState(platform::kMinimized); });
    // The pane grows sevenfold, for example from 1500 to 10500, before the shades are painted and
    // before SizeScrollBar reads its height.
    Skip([&] { c_.Picture2.SetHeight(c_.Picture2.Height() * kPaneStretch); });

    PaintShadesAndCaptions();

    // Each half is taken before the subtraction.
    Skip([&] { c_.form.SetTop(s_.screen.Height() / 2 - c_.form.Height() / 2); });
    // Same for the width: a 9000-wide screen and a 4000-wide form give 4500 - 2000 = 2500.
    Skip([&] { c_.form.SetLeft(s_.screen.Width() / 2 - c_.form.Width() / 2); });
    // Recorded after the stretch and centring; ScrollPane measures every later top from it.
    Skip([&] { paneTop_ = static_cast<std::int32_t>(platform::RoundHalfEven(c_.Picture2.Top())); });
    SizeScrollBar();

    Skip([&] { WaitForNotice(t0); });
    PrintInstructions();
    Skip([&] { s_.form2.Unload(); });

    Skip([&] { s_.windowManager.KeepOnTop(c_.form); });
    Skip([&] { c_.form.SetWindowState(platform::kNormal); });
    Skip([&] { c_.form.Show(); });
    Skip([&] { c_.VScroll1.SetValue(1); });
    Skip([&] { c_.Text1.SetText(""); });
}

void Form1::PaintShadesAndCaptions() {
    auto& shade = state_.shade;
    // Each box is shaded before its caption is printed into it.
    Skip([&] { ShadeBox(c_.Picture2, shade, 255, 255, 255, 45); });
    Skip([&] { ShadeBox(c_.Picture1, shade, 240, 240, 255, 25); });
    Skip([&] { PrintCaption(c_.Picture1, kTitleCaption); });
    Skip([&] { ShadeBox(c_.Picture4, shade, 255, 255, 255, 45); });
    Skip([&] { ShadeBox(c_.Picture5, shade, 255, 255, 255, 45); });
    Skip([&] { ShadeBox(c_.Picture3, shade, 255, 255, 255, 45); });
    Skip([&] { PrintCaption(c_.Picture5, kHideCaption); });
    // The menu's two rows go in separate steps, so a failing first row still lets the second
    // print.
    Skip([&] { PrintCaption(c_.Picture4, std::span(kMenuCaption).first(1)); });
    Skip([&] { PrintCaption(c_.Picture4, std::span(kMenuCaption).last(1)); });
    Skip([&] { PrintCaption(c_.Picture3, kSearchCaption); });
}

void Form1::SizeScrollBar() {
    // A range that does not fit the bar leaves Max as it was; the steps follow
    // whatever Max the bar then has.
    Skip([&] {
        // Example: ScaleHeight 3000 and a pane of 10500 give d = -7500, so Max is 7500, and the
        // two steps then come to 750 and 150.
        const float d = c_.form.ScaleHeight() - c_.Picture2.Height();
        c_.VScroll1.SetMax(ToInt16(std::fabs(d)));
    });
    Skip([&] { c_.VScroll1.SetLargeChange(static_cast<std::int16_t>(c_.VScroll1.Max() / 10)); });
    Skip([&] { c_.VScroll1.SetSmallChange(static_cast<std::int16_t>(c_.VScroll1.Max() / 50)); });
}

void Form1::WaitForNotice(float t0) {
    // The time of day restarts at midnight: a reading below t0 is on the next day.
    for (;;) {
        // The clock is re-read after every rest, so the loop ends only once it shows the full
        // wait: a start of 10.0 and a reading of 10.1 give elapsed 0.1 and a rest of 0.2.
        float elapsed = s_.clock.SecondsSinceMidnight() - t0;
        if (elapsed < 0) elapsed += platform::kSecondsPerDay;
        if (elapsed >= kNoticeSeconds) return;
        s_.clock.Rest(kNoticeSeconds - elapsed);
    }
}

void Form1::PrintInstructions() {
    auto& pane = c_.Picture2;
    // Each line is printed, then the print position drops by kInstructionGap and returns to
    // kInstructionX for the next line.
    auto printLine = [&](std::string_view line) {
        Skip([&] { pane.Print(line); });
        Skip([&] { pane.SetCurrentY(pane.CurrentY() + kInstructionGap); });
        Skip([&] { pane.SetCurrentX(kInstructionX); });
    };
    Skip([&] { pane.SetCurrentX(kInstructionX); });
    Skip([&] { pane.SetCurrentY(kInstructionY); });
    printLine("\r\n1- Digite a palavra no campo branco e pesquise!");
    // An extra gap before the second item spaces the two items apart.
    Skip([&] { pane.SetCurrentY(pane.CurrentY() + kInstructionGap); });
    printLine("\r\n2- Para  a  chamada  automática  ( CTRL + botão");
    printLine("direito do mouse),  consulte o manual. ");
}

void Form1::Form_Resize() {
    // A hidden window cannot take the focus; then nothing more happens here.
    Abandoning([&] {
        c_.Text1.SetFocus();
        // A minimized window goes to the tray: the icon is shown before the window hides.
        if (c_.form.WindowState() == platform::kMinimized) {
            c_.Icone1.ShowTrayIcon();
            c_.form.Hide();
        }
    });
}

void Form1::Form_QueryUnload(std::int16_t& cancel, std::int16_t) {
    // Never refused; each release is tried even when the other one fails.
    Skip([&] { c_.hook20001.StopHook(); });
    Skip([&] { c_.Icone1.RemoveTrayIcon(); });
    // Set after both releases and outside any Skip, so cancel is 0 on every return.
    cancel = 0;
}

void Form1::Form_Terminate() {
    Skip([&] { c_.hook20001.StopHook(); });
}

void Form1::encerra_Click(std::int16_t) {
    // The program must end even when a release fails.
    Skip([&] { c_.hook20001.StopHook(); });
    Skip([&] { c_.Icone1.RemoveTrayIcon(); });
    Skip([&] { s_.app.End(); });
}

void Form1::Text1_KeyPress(std::int16_t& keyAscii) {
    // Only Enter, keyAscii 13, starts a lookup; other keys are left untouched.
    if (keyAscii != 13) return;
    // Zeroed before the lookup, so it stays zeroed even if the lookup throws.
    keyAscii = 0;
    Abandoning([&] {
        // The scroll bar is reset before the lookup here; in Picture3_Click it is reset after, so
        // there a throwing lookup leaves the bar where it was.
        c_.VScroll1.SetValue(1);
        lookUpVerb_();
    });
}

void Form1::Picture3_Click() {
    Abandoning([&] {
        lookUpVerb_();
        c_.VScroll1.SetValue(1);
    });
}

void Form1::Picture4_Click() {
    Abandoning([&] {
        c_.Text1.SetFocus();
        c_.form.PopupMenu(platform::Menu::menua);
    });
}

void Form1::Picture5_Click() {
    Abandoning([&] {
        c_.Text1.SetFocus();
        c_.form.Hide();
    });
}

void Form1::Picture1_MouseDown(std::int16_t, std::int16_t, Twips, Twips) {
    Abandoning([&] { s_.windowManager.BeginDrag(c_.form); });
}

void Form1::Highlight(const HoverButton& button) {
    // Highlight acts only when hot is 0 and Restore only when it is 1, so a resting pointer
    // reprints nothing; hot changes after the print, so a failed print is retried on the next
    // move.
    if (button.hot != 0) return;
    button.box.SetForeColor(kHighlight);
    PrintCaption(button.box, button.caption);
    button.hot = 1;
}

void Form1::Restore(const HoverButton& button) {
    if (button.hot != 1) return;
    button.box.SetForeColor(kNormal);
    PrintCaption(button.box, button.caption);
    button.hot = 0;
}

void Form1::Picture1_MouseMove(std::int16_t, std::int16_t, Twips, Twips) {
    Abandoning([&] {
        // The drag bar highlights nothing and restores all three buttons.
        Restore({c_.Picture3, searchHot_, kSearchCaption});
        Restore({c_.Picture5, hideHot_, kHideCaption});
        Restore({c_.Picture4, menuHot_, kMenuCaption});
    });
}

void Form1::Picture2_MouseMove(std::int16_t button, std::int16_t shift, Twips x, Twips y) {
    Picture1_MouseMove(button, shift, x, y);  // the pane restores exactly as the drag bar does
}

void Form1::Picture2_MouseDown(std::int16_t button, std::int16_t, Twips, Twips y) {
    // Only a button value of 1 records the height; Picture2_Click takes it and resets it to -1, so
    // a click with no recorded press passes -1.
    if (button == 1) paneClickY_ = y;
}

void Form1::Picture2_Click() {
    // On the line naming the other verbs of the looked-up form, the next of
    // them; anywhere else nothing.
    const Twips y = std::exchange(paneClickY_, -1);
    Abandoning([&] { ShowNextVerb(c_.Picture2, state_.shade, state_.lookup, y); });
}

void Form1::Picture3_MouseMove(std::int16_t, std::int16_t, Twips, Twips) {
    Abandoning([&] {
        // Each button highlights its own caption and restores the other two.
        Highlight({c_.Picture3, searchHot_, kSearchCaption});
        Restore({c_.Picture5, hideHot_, kHideCaption});
        Restore({c_.Picture4, menuHot_, kMenuCaption});
    });
}

void Form1::Picture4_MouseMove(std::int16_t, std::int16_t, Twips, Twips) {
    Abandoning([&] {
        Highlight({c_.Picture4, menuHot_, kMenuCaption});
        Restore({c_.Picture5, hideHot_, kHideCaption});
        Restore({c_.Picture3, searchHot_, kSearchCaption});
    });
}

void Form1::Picture5_MouseMove(std::int16_t, std::int16_t, Twips, Twips) {
    Abandoning([&] {
        Highlight({c_.Picture5, hideHot_, kHideCaption});
        Restore({c_.Picture4, menuHot_, kMenuCaption});
        Restore({c_.Picture3, searchHot_, kSearchCaption});
    });
}

void Form1::ScrollPane() {
    Abandoning([&] {
        const std::int32_t value = c_.VScroll1.Value();
        // For example, paneTop_ 600 and Value 150 put the pane's top at 450; Value 0 puts it back
        // at paneTop_.
        c_.Picture2.SetTop(static_cast<float>(paneTop_ - value));
        c_.Text1.SetFocus();
    });
}

void Form1::VScroll1_Change() { ScrollPane(); }

void Form1::VScroll1_Scroll() { ScrollPane(); }

// Capture events go straight to capture_, with no Abandoning around them here.
void Form1::Timer1_Timer() { capture_.Timer1_Timer(); }

void Form1::hook20001_InputMessage(const platform::InputPress& press) {
    capture_.hook20001_InputMessage(press);
}

void Form1::Icone1_TrayActivate() {
    Abandoning([&] { capture::Icone1_TrayActivate(c_, s_.windowManager); });
}

void Form1::Icone1_TrayMenu() {
    Abandoning([&] { capture::Icone1_TrayMenu(c_); });
}

void Form1::show_Click(std::int16_t) {
    Abandoning([&] { capture::show_Click(c_, s_.windowManager); });
}

void Form1::atal_Click(std::int16_t index) {
    Abandoning([&] { capture_.atal_Click(index); });
}

void Form1::OpenHelp(std::string_view fileName) {
    Abandoning([&] { s_.launcher.OpenDocument(fileName); });
}

void Form1::informa_Click(std::int16_t) { OpenHelp("lsfhelp.htm"); }

void Form1::insthtm_Click(std::int16_t) { OpenHelp("lsfhelp.htm"); }

void Form1::instxt_Click(std::int16_t) { OpenHelp("lsfhelp.txt"); }

void Form1::shortcurt_Click() {
    Abandoning([&] {
        // The inner Skip keeps a failing shortcut from skipping the pointer's restore; DoEvents
        // shares that step, so if it fails no shortcut is made.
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
