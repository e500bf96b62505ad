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
#include "platform/form_events.h"
#include "platform/platform.h"
#include "ui/module_state.h"

namespace lusaflex::ui {

class Form1 final : public platform::Form1Events {
  public:
    // lookUpVerb: reads Text1's word and prints its conjugation into Picture2.
    Form1(const platform::MainWindowControls& controls, const platform::Services& services,
          ModuleState& state, engine::Dictionary& dictionary, std::function<void()> lookUpVerb);

    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(std::int16_t& cancel, std::int16_t reason) override;
    void Form_Terminate() override;

    void Text1_KeyPress(std::int16_t& keyAscii) override;
    void Picture1_MouseDown(std::int16_t button, std::int16_t shift, platform::Twips x,
                            platform::Twips y) override;
    void Picture1_MouseMove(std::int16_t button, std::int16_t shift, platform::Twips x,
                            platform::Twips y) override;
    void Picture2_MouseMove(std::int16_t button, std::int16_t shift, platform::Twips x,
                            platform::Twips y) override;
    void Picture2_MouseDown(std::int16_t button, std::int16_t shift, platform::Twips x,
                            platform::Twips y) override;
    void Picture2_Click() override;
    void Picture3_MouseMove(std::int16_t button, std::int16_t shift, platform::Twips x,
                            platform::Twips y) override;
    void Picture4_MouseMove(std::int16_t button, std::int16_t shift, platform::Twips x,
                            platform::Twips y) override;
    void Picture5_MouseMove(std::int16_t button, std::int16_t shift, platform::Twips x,
                            platform::Twips y) override;
    void Picture3_Click() override;
    void Picture4_Click() override;
    void Picture5_Click() override;
    void VScroll1_Change() override;
    void VScroll1_Scroll() override;
    void Timer1_Timer() override;

    void hook20001_InputMessage(const platform::InputPress& press) override;
    void Icone1_TrayActivate() override;
    void Icone1_TrayMenu() override;

    void informa_Click(std::int16_t index) override;
    void shortcurt_Click() override;
    void show_Click(std::int16_t index) override;
    void insthtm_Click(std::int16_t index) override;
    void instxt_Click(std::int16_t index) override;
    void atal_Click(std::int16_t index) override;
    void encerra_Click(std::int16_t index) override;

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

    platform::MainWindowControls c_;
    platform::Services s_;
    ModuleState& state_;
    engine::Dictionary& dictionary_;
    std::function<void()> lookUpVerb_;
    capture::WordCapture capture_;

    std::int32_t paneTop_ = 0;
    // 1 while the button's caption is drawn in the highlight colour.
    std::int16_t searchHot_ = 0;
    std::int16_t menuHot_ = 0;
    std::int16_t hideHot_ = 0;
    // Where the left button last went down on the result pane: its click acts there.
    platform::Twips paneClickY_ = -1;
};

}  // namespace lusaflex::ui
