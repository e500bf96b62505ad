#pragma once
// Synthetic input sent now and played later by the back end: what must keep
// its place among it, and whether any still waits.
#include <functional>

namespace lusaflex::platform::qt {

class PlayedInput {
  public:
    PlayedInput() = default;
    PlayedInput(const PlayedInput&) = delete;
    PlayedInput& operator=(const PlayedInput&) = delete;
    virtual ~PlayedInput() = default;

    // Runs call in its place among the input sent so far: at once when none waits.
    virtual void InOrder(std::function<void()> call) = 0;
    // True when no input waits to be played.
    virtual bool Idle() const = 0;
};

}  // namespace lusaflex::platform::qt
