/*
 * Implements the logged searchEntry and picture boxes, and assembles the fake desktop. Each logged
 * setter records its call before delegating to the plain fake, so a call set to fail throws before
 * the state or canvas changes. Connect's lambdas capture the handlers by reference, so the
 * handlers must outlive any later scroll bar change or form resize.
 */
#include "platform/fake/fake_desktop.h"

#include "platform/failure.h"

namespace lusaflex::platform::fake {

void LoggedTextBox::SetText(std::string_view text) {
    Record("Text=" + std::string(text));
    FakeTextBox::SetText(text);
}

void LoggedTextBox::SetFocus() {
    Record("SetFocus");
    // The refusal comes after the call is logged, so the log shows a focus attempt that threw
    // while the form was hidden.
    if (!form_.visible)
        throw PlatformError("searchEntry não pode receber o foco: a janela está oculta");
    FakeTextBox::SetFocus();
}

void LoggedPictureBox::Cls() {
    Record("Cls");
    FakePictureBox::Cls();
}

void LoggedPictureBox::Print(std::string_view text) {
    Record("Print", text);
    FakePictureBox::Print(text);
}

void LoggedPictureBox::SetForeColor(Colour colour) {
    // Values are logged through Num, so a colour of 255 appears as "ForeColor=255" with no
    // decimals.
    Record("ForeColor=" + Num(colour));
    FakePictureBox::SetForeColor(colour);
}

void LoggedPictureBox::SetHeight(Twips height) {
    Record("Height=" + Num(height));
    FakePictureBox::SetHeight(height);
}

void LoggedPictureBox::SetTop(Twips top) {
    Record("Top=" + Num(top));
    FakePictureBox::SetTop(top);
}

FakeDesktop::FakeDesktop() = default;

void FakeDesktop::Connect(ui::MainWindowEvents& handlers) {
    // Each call replaces the earlier callbacks, so only the last handlers connected receive
    // events.
    scrollBar.onChange = [&handlers] { handlers.OnScrollBarChange(); };
    form.onResize = [&handlers] { handlers.OnResize(); };
}

MainWindowControls FakeDesktop::controls() {
    return MainWindowControls{form,       titleStrip,  resultPane, searchButton,   menuButton,
                              hideButton, searchEntry, scrollBar,  captureTrigger, trayIcon};
}

Services FakeDesktop::services() {
    return Services{noticeWindow, app, clipboard, clock, screen, dialogs, launcher, windowManager};
}

}  // namespace lusaflex::platform::fake
