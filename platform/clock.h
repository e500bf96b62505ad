#pragma once
// Time of day, as the start-up notice measures it.

namespace lusaflex::platform {

inline constexpr float kSecondsPerDay = 86400.0f;

class Clock {
  public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock() = default;

    // Seconds since midnight, fractions included; restarts at 0 at midnight.
    virtual float SecondsSinceMidnight() = 0;
    // Waits up to `seconds` while the system paints and runs its timers; the
    // user's input waits for later. It may return early: callers read the
    // time again.
    virtual void Rest(float seconds) = 0;
};

}  // namespace lusaflex::platform
