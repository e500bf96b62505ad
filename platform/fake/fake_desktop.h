#pragma once
// Every fake the main window's handlers talk to, wired as a back end wires the
// real ones: a value change of scrollBar and a state change of MainWindow call the
// handlers given to Connect, synchronously; searchEntry refuses the focus while
// MainWindow is hidden. The controls have their designed sizes.
#include "platform/fake/call_log.h"
#include "platform/fake/fake_companions.h"
#include "platform/fake/fake_form.h"
#include "platform/fake/fake_picture_box.h"
#include "platform/fake/fake_scroll_bar.h"
#include "platform/fake/fake_services.h"
#include "platform/fake/fake_synthetic_input.h"
#include "platform/fake/fake_text_box.h"
#include "platform/fake/fake_window_manager.h"
#include "platform/platform.h"
#include "ui/main_window_events.h"

namespace lusaflex::platform::fake {

// searchEntry, logged as "searchEntry.Text=<text>" and "searchEntry.SetFocus".
class LoggedTextBox : public FakeTextBox, public Recorder {
  public:
    LoggedTextBox(CallLog& log, const FakeForm& form) : Recorder(log, "searchEntry"), form_(form) {}

    void SetText(std::string_view text) override;
    // Throws PlatformError while the form is hidden, as a real entry does.
    void SetFocus() override;

  private:
    const FakeForm& form_;
};

// A picture box whose state changes and prints are logged in the shared order
// ("searchButton.ForeColor=255", "searchButton.Print(Pesquisa)", "resultPane.Top=239");
// the shade's fills are left to events().
class LoggedPictureBox : public FakePictureBox, public Recorder {
  public:
    LoggedPictureBox(CallLog& log, std::string name, Twips width, Twips height, Twips top)
        : FakePictureBox(width, height, top), Recorder(log, std::move(name)) {}

    void Cls() override;
    void Print(std::string_view text) override;
    void SetForeColor(Colour colour) override;
    void SetHeight(Twips height) override;
    void SetTop(Twips top) override;
};

struct FakeDesktop {
    FakeDesktop();
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    // Routes Change and Resize to the handlers, as a back end does.
    void Connect(ui::MainWindowEvents& handlers);
    MainWindowControls controls();
    Services services();

    CallLog log;
    FakeForm form{log};
    LoggedPictureBox titleStrip{log, "titleStrip", 4575, 260, 0};
    LoggedPictureBox resultPane{log, "resultPane", 4965, 2115, 240};
    LoggedPictureBox searchButton{log, "searchButton", 1305, 285, 2295};
    LoggedPictureBox menuButton{log, "menuButton", 295, 255, 0};
    LoggedPictureBox hideButton{log, "hideButton", 200, 255, 0};
    LoggedTextBox searchEntry{log, form};
    FakeScrollBar scrollBar{log};
    FakeCaptureTrigger captureTrigger{log};
    FakeTrayIcon trayIcon{log};
    // What a capture asks for: the word under the pointer, fetched by typing.
    FakeWordSource wordSource{log};
    // For the back ends' shared gesture: the hook it listens on.
    FakeInputHook inputHook{log};

    FakeNoticeWindow noticeWindow{log};
    FakeApplication app{log};
    FakeClipboard clipboard{log};
    FakeClock clock{log};
    FakeScreen screen{log};
    FakeDialogs dialogs{log};
    FakeLauncher launcher{log};
    FakeSyntheticInput input{log};
    FakeWindowManager windowManager{log};
};

}  // namespace lusaflex::platform::fake
