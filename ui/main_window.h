#pragma once
// The main window's handlers: start-up, resize, the search entry, the three
// picture-box buttons with their hover highlighting, the drag bar, the result
// pane's scrolling and its line of other verbs, the menu commands and
// shutdown. The capture and the tray handlers are the capture library's; this
// class hands their events on.
#include <cstdint>
#include <functional>
#include <string_view>

#include "capture/word_capture.h"
#include "engine/dictionary.h"
#include "platform/platform.h"
#include "ui/main_window_events.h"
#include "ui/module_state.h"
#include "ui/program_options.h"

namespace lusaflex::ui {

class MainWindow final : public ui::MainWindowEvents {
  public:
    // lookUpVerb: reads searchEntry's word and prints its conjugation into resultPane.
    MainWindow(const platform::MainWindowControls& controls, const platform::Services& services,
               const ProgramOptions& options, ModuleState& state, engine::Dictionary& dictionary,
               std::function<void()> lookUpVerb);

    void OnLoad() override;
    void OnResize() override;
    void OnCloseRequest(CloseReason reason) override;
    void OnTerminate() override;

    bool OnSearchEntryKey(char32_t typed) override;
    void OnPointerOver(Box box) override;
    void OnTitleStripPressed() override;
    void OnResultPaneClicked(platform::Twips y) override;
    void OnSearchClicked() override;
    void OnMenuButtonClicked() override;
    void OnHideClicked() override;
    void OnScrollBarChange() override;
    void OnScrollBarScroll() override;
    void OnCaptureTimer() override;

    void OnCaptureRequested(platform::WordSource& source) override;
    void OnCaptureWordArrived() override;
    void OnNonCapturePress() override;
    void OnTrayIconActivated() override;
    void OnTrayIconMenu() override;

    void OnMenuCommand(MenuCommand command) override;

    // The result pane's home Top, taken at start-up.
    std::int32_t paneTop() const { return paneTop_; }
    const capture::WordCapture& capture() const { return capture_; }

  private:
    struct HoverButton;
    void Highlight(const HoverButton& button);
    void Restore(const HoverButton& button);
    void PaintShadesAndCaptions();
    void SizeScrollBar();
    void WaitForNotice(float t0);
    void PrintInstructions();
    void ScrollPane();
    void OpenHelp(std::string_view fileName);
    void CreateShortcut();
    void Quit();

    platform::MainWindowControls c_;
    platform::Services s_;
    ProgramOptions options_;
    ModuleState& state_;
    engine::Dictionary& dictionary_;
    std::function<void()> lookUpVerb_;
    capture::WordCapture capture_;

    std::int32_t paneTop_ = 0;
    // While the button's caption is drawn in the highlight colour.
    bool searchHot_ = false;
    bool menuHot_ = false;
    bool hideHot_ = false;
};

}  // namespace lusaflex::ui
