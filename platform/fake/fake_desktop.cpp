#include "platform/fake/fake_desktop.h"

#include "platform/failure.h"

namespace lusaflex::platform::fake {

void LoggedTextBox::SetText(std::string_view text) {
    Record("Text=" + std::string(text));
    FakeTextBox::SetText(text);
}

void LoggedTextBox::SetFocus() {
    Record("SetFocus");
    if (!form_.visible) throw PlatformError("Text1 não pode receber o foco: a janela está oculta");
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

void FakeDesktop::Connect(Form1Events& handlers) {
    VScroll1.onChange = [&handlers] { handlers.VScroll1_Change(); };
    form.onResize = [&handlers] { handlers.Form_Resize(); };
}

MainWindowControls FakeDesktop::controls() {
    return MainWindowControls{form,     Picture1, Picture2, Picture3,  Picture4,
                              Picture5, Text1,    VScroll1, hook20001, Icone1};
}

Services FakeDesktop::services() {
    return Services{form2, app, clipboard, clock, screen, dialogs, launcher, input, windowManager};
}

}  // namespace lusaflex::platform::fake
