#pragma once
// How the user asks for a capture: a gesture anywhere on the desktop, a
// desktop shortcut, a command. Switched on and off by the capture prompt;
// while on, each request reaches the core as MainWindowEvents::OnCaptureRequested.
#include <cstdint>

namespace lusaflex::platform {

// What switching the trigger on achieved.
enum class TriggerStart : std::uint8_t {
    // Requests will be heard.
    Listening,
    // Nothing could be registered: the user has to bind a shortcut to the
    // program's command before a request can be made.
    NeedsBinding,
    // Nothing could be registered, but the desktop lets the program add the
    // binding itself once the user agrees.
    CanAddBinding,
};

class CaptureTrigger {
  public:
    CaptureTrigger() = default;
    CaptureTrigger(const CaptureTrigger&) = delete;
    CaptureTrigger& operator=(const CaptureTrigger&) = delete;
    virtual ~CaptureTrigger() = default;

    // From now on the user's requests are heard, as far as the result says.
    virtual TriggerStart Start() = 0;
    // No request any more; harmless when the trigger is off.
    virtual void Stop() = 0;
    // After a start that answered CanAddBinding, and the user's yes: adds the
    // binding. True when requests will be heard from now on.
    virtual bool AddBinding() { return false; }
};

}  // namespace lusaflex::platform
