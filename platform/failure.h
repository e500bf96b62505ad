#pragma once
// A platform operation that could not be carried out. Handlers let it abandon
// the rest of their work; start-up and the clipboard pick-up skip the step.
#include <exception>
#include <stdexcept>

namespace lusaflex::platform {

class PlatformError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Runs one step and keeps its failure from going further: false when it failed.
// One Attempt around a handler's body abandons the rest of the handler; one
// Attempt per step skips the failing step and goes on with the next.
template <typename Step>
bool Attempt(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace lusaflex::platform
