#pragma once
// The primary selection (the text the user last selected, in any application)
// read on a Wayland connection of the program's own, without the keyboard
// focus: through data-control, which lets a client see the seat's selections.
// Each read connects, takes the selection and disconnects, so that between
// the user's requests the program hears of no selection at all.
#include <chrono>
#include <cstddef>
#include <string>

namespace lusaflex::platform::wayland {

enum class SelectionOutcome {
    Text,            // text holds the selection (or its first maxBytes)
    NoCompositor,    // no Wayland display to connect to
    NoDataControl,   // the compositor offers neither data-control with the primary selection
    NoSeat,          // the compositor has no seat
    NoSelection,     // nothing is selected
    NotText,         // the selection holds no text (an image, files)
    TimedOut,        // the application holding the selection did not send it in time
    CompositorGone,  // the connection broke during the read
};

struct SelectionRead {
    SelectionOutcome outcome = SelectionOutcome::NoCompositor;
    std::string text;  // UTF-8; empty unless outcome is Text
    bool cut = false;  // the selection was longer than the bound
};

struct SelectionBounds {
    std::size_t maxBytes = 64 * 1024;
    std::chrono::milliseconds timeout{500};
};

// display: a socket name or path as WAYLAND_DISPLAY takes it; empty for the
// session's own. Never throws; the text is neither kept nor logged here.
SelectionRead ReadPrimarySelection(const std::string& display = {}, SelectionBounds bounds = {});

// A short description of an outcome, for a test's message or a diagnostic.
const char* OutcomeName(SelectionOutcome outcome);

}  // namespace lusaflex::platform::wayland
