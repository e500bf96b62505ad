#pragma once
// A platform operation that could not be carried out. Handlers let it abandon
// the rest of their work; start-up and the clipboard pick-up skip the step.
#include <stdexcept>

namespace lusaflex::platform {

class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace lusaflex::platform
