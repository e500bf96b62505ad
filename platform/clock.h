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
};

}  // namespace lusaflex::platform
