#include "platform/qt/event_gate.h"

#include <cstdio>
#include <exception>

#include "platform/failure.h"

namespace lusaflex::platform::qt {

void EventGate::Native(const char* name, const Handler& handler) {
    if (loading_) return;
    Run(name, handler);
}

void EventGate::Direct(const char* name, const Handler& handler) { Run(name, handler); }

void EventGate::Load() {
    loading_ = true;
    Run("Form_Load", [](Form1Events& f) { f.Form_Load(); });
    loading_ = false;
}

void EventGate::Run(const char* name, const Handler& handler) {
    if (ended_ || handlers_ == nullptr) return;
    try {
        handler(*handlers_);
    } catch (const PlatformError&) {
        // The expected failure: the rest of the handler is abandoned, silently.
    } catch (const std::exception& e) {
        // Anything else is a fault of ours; the program still goes on.
        std::fprintf(stderr, "lusaflex: %s: %s\n", name, e.what());
    }
}

}  // namespace lusaflex::platform::qt
