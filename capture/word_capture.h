#pragma once
// A requested capture: the trigger asks, the word source fetches the word the
// user points at, the main window comes back, and the timer's pick-up looks
// the word up once it is there. Also the capture's on/off prompt.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "capture/capture_state.h"
#include "platform/platform.h"

namespace lusaflex::capture {

inline constexpr std::string_view kHookPromptTitle =
    "Ativa tecla de atalho para captura de palavras";
inline constexpr std::string_view kHookPrompt =
    "Atalho= CTRL+BOTÃO DIREITO DO MOUSE\r\n"
    "Certas configurações e anti-virus não permitem atalho.\r\n"
    "[SIM]-ativa  [NÃO]-desativa";

// Where no shortcut could be registered (a Wayland desktop without the
// shortcuts portal), switching the capture on offers the desktop's own
// binding, or says once how to make one.
inline constexpr std::string_view kAddBindingTitle = "Atalho para a captura de palavras";
inline constexpr std::string_view kAddBindingPrompt =
    "Nos programas Wayland, selecione a palavra e pressione SUPER+ALT+C.\r\n"
    "Criar esse atalho nas configurações de teclado do GNOME?\r\n"
    "[SIM]-cria  [NÃO]-não cria";
inline constexpr std::string_view kBindingHelp =
    "Nos programas Wayland, selecione a palavra e pressione um atalho de\r\n"
    "teclado ligado ao comando:\r\n"
    "lusaflex --consulta-selecao\r\n"
    "Crie o atalho nas configurações de teclado da sua área de trabalho\r\n"
    "(veja \"Em sessões Wayland\" no manual).";

// How long the window stays away from an application that has not yet
// answered for the word: past it the window comes back as it is, and the
// pick-up waits on as ever.
inline constexpr float kAnswerBoundSeconds = 1.0f;

// The first word of a selection: the text up to the first blank or line
// break after any leading ones; the whole text when it has none.
std::string FirstWord(std::string_view text);

class WordCapture {
  public:
    // lookUpVerb: the lookup of searchEntry's word into the result pane;
    // restoreWindow: the main window brought back, as a capture leaves it.
    WordCapture(const platform::MainWindowControls& controls, const platform::Services& services,
                CaptureState& state, std::function<void()> lookUpVerb,
                std::function<void()> restoreWindow);

    // The trigger asks for the word source's word. The source outlives the program's handlers.
    void OnCaptureRequested(platform::WordSource& source);
    // The application has answered: its word is there.
    void OnCaptureWordArrived();
    // The trigger heard input that asks for no capture.
    void OnNonCapturePress();
    // Every 200 ms: takes a captured word from its source once it is there,
    // and brings the window back once the application's time is up.
    void OnCaptureTimer();
    // The "Teclas de Atalho" prompt: Yes starts the trigger afresh, No stops it.
    void OnCaptureToggle();

    // While a capture runs; stays set after a failed one.
    bool captureBusy = false;

  private:
    void RunCapture(platform::WordSource& source);
    // Takes the pending capture's word into the search entry and looks it
    // up; false while it has not arrived.
    bool PickUp();
    // The window's return a capture owes: after the word's lookup when the
    // word is there, so the window comes back with its conjugation.
    void BringWindowBack();
    bool AnswerBoundPassed();
    // Switches the trigger on, offering or explaining a binding where it needs one.
    void StartTrigger();

    platform::MainWindowControls controls_;
    platform::Services services_;
    CaptureState& state_;
    std::function<void()> lookUpVerb_;
    std::function<void()> restoreWindow_;
    // The source of the capture that waits for its word.
    platform::WordSource* pendingSource_ = nullptr;
    // The window waits for the application to answer, since this time of day.
    bool windowAway_ = false;
    float awaySince_ = 0;
    // How to bind a shortcut is said once a run.
    bool bindingHelpShown_ = false;
};

}  // namespace lusaflex::capture
