#pragma once
// The capture gesture: CTRL + right click on a word anywhere selects and copies
// it through synthetic input; the timer's pick-up then looks it up. Also the
// on/off prompt of the input hook.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "capture/capture_state.h"
#include "platform/platform.h"

namespace lusaflex::capture {

inline constexpr std::string_view kHookPromptTitle =
    "Ativa tecla de atalho para captura de palavras";
inline constexpr std::string_view kHookPrompt =
    "Atalho= CTRL+BOTÃO DIREITO DO MOUSE\r\n"
    "Certas configurações e anti-virus não permitem atalho.\r\n"
    "[SIM]-ativa  [NÃO]-desativa";

// A press of the right button (or a key) with CTRL and that button held,
// and no other button or SHIFT.
bool IsCaptureGesture(const platform::InputPress& press);

class WordCapture {
  public:
    // lookUpVerb: the lookup of searchEntry's word into the result pane.
    WordCapture(const platform::MainWindowControls& controls, const platform::Services& services,
                CaptureState& state, std::function<void()> lookUpVerb);

    void OnInputHookPress(const platform::InputPress& press);
    // Every 200 ms: takes a captured word off the clipboard once it is there.
    void OnCaptureTimer();
    // The "Teclas de Atalho" prompt: Yes starts the hook afresh, No stops it.
    void OnCaptureToggle(std::int16_t index);

    // While a capture sequence runs; stays set after a failed one.
    bool captureBusy = false;

  private:
    void RunSequence();
    void KeyDown(platform::Key key);
    void KeyUp(platform::Key key);
    void PressKey(platform::Key key);
    void ReleaseHeldKeys();

    platform::MainWindowControls controls_;
    platform::Services services_;
    CaptureState& state_;
    std::function<void()> lookUpVerb_;

    // Keys this sequence has pressed and not yet released, in press order.
    std::vector<platform::Key> held_;
};

}  // namespace lusaflex::capture
