#pragma once
// Program-wide capture flags, owned by the program object for the whole run.
#include <cstdint>
#include <string>

namespace lusaflex::capture {

struct CaptureState {
    // From the end of a capture sequence until the pick-up takes text.
    bool capturePending = false;
    // The last text the pick-up took from the clipboard.
    std::string CapturedText;
};

}  // namespace lusaflex::capture
