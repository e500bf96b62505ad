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
    // lookUpVerb: the lookup of Text1's word into the result pane.
    WordCapture(const platform::MainWindowControls& controls, const platform::Services& services,
                CaptureState& state, std::function<void()> lookUpVerb);

    void hook20001_InputMessage(const platform::InputPress& press);
    // Every 200 ms: takes a captured word off the clipboard once it is there.
    void Timer1_Timer();
    // The "Teclas de Atalho" prompt: Yes starts the hook afresh, No stops it.
    void atal_Click(std::int16_t index);

    // 1 while a capture sequence runs; stays 1 after a failed one.
    std::int32_t CaptureBusy = 0;

  private:
    void RunSequence();
    void SendKey(std::uint8_t vk, std::uint32_t flags);
    void Transition(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags);
    void ReleaseHeldKeys();
    void PressKey(std::uint8_t vk);
    void ClickLeftButton(std::int32_t& unused);

    platform::MainWindowControls controls_;
    platform::Services services_;
    CaptureState& state_;
    std::function<void()> lookUpVerb_;

    // Working values of the sequence, recomputed on every capture.
    std::int16_t copyKey_ = 0;
    std::int16_t copyScan_ = 0;
    std::int32_t lastScan_ = 0;

    struct HeldKey {
        std::uint8_t vk;
        std::uint8_t scan;
    };
    // Keys this sequence has pressed and not yet released, in press order.
    std::vector<HeldKey> held_;
};

}  // namespace lusaflex::capture
