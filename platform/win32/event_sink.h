#pragma once
// Where the native events of every window and companion control are turned
// into calls of the main window's handlers. Until the program is attached
// (while the windows are being built) events are dropped. A handler's
// exception stops here: it must never unwind through a window procedure.
#include <exception>

#include "platform/form_events.h"

namespace lusaflex::win32 {

class EventSink {
public:
    void Attach(platform::Form1Events* events) { events_ = events; }
    bool Attached() const { return events_ != nullptr; }

    template <typename Call>
    void Raise(Call&& call) noexcept {
        if (!events_) return;
        try {
            call(*events_);
        } catch (const std::exception&) {
        } catch (...) {
        }
    }

private:
    platform::Form1Events* events_ = nullptr;
};

}  // namespace lusaflex::win32
