#pragma once
// The one door through which native events reach the main window's handlers.
// It keeps the rules the core relies on: nothing from outside runs while
// start-up runs or after the program has ended, and a platform failure
// abandons the rest of the handler it happened in, never the program.
#include <functional>

#include "platform/form_events.h"

namespace lusaflex::platform::qt {

class EventGate {
public:
    using Handler = std::function<void(Form1Events&)>;

    void SetHandlers(Form1Events* handlers) { handlers_ = handlers; }

    // A user's or the system's event (click, key, tick, tray, hook).
    void Native(const char* name, const Handler& handler);
    // An event a handler set off itself (a value written, a state set); it runs
    // now, also during start-up, and a failure inside it stays inside it.
    void Direct(const char* name, const Handler& handler);

    // Runs start-up with outside events held back.
    void Load();
    void End() { ended_ = true; }
    bool Ended() const { return ended_; }

private:
    void Run(const char* name, const Handler& handler);

    Form1Events* handlers_ = nullptr;
    bool loading_ = false;
    bool ended_ = false;
};

}  // namespace lusaflex::platform::qt
