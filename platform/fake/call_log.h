#pragma once
// One ordered log shared by all recording fakes, so that tests can check the
// order of calls across services, and the failure switch each fake carries.
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/units.h"

namespace lusaflex::platform::fake {

class CallLog {
  public:
    void Add(std::string call) { calls_.push_back(std::move(call)); }
    const std::vector<std::string>& calls() const { return calls_; }
    void Clear() { calls_.clear(); }
    // The calls that start with prefix, in order ("inputHook." gives the hook's).
    std::vector<std::string> Matching(std::string_view prefix) const;
    int Count(std::string_view call) const;
    // Position of the first call equal to call at or after from; -1 when none.
    int IndexOf(std::string_view call, int from = 0) const;

  private:
    std::vector<std::string> calls_;
};

// Shortest decimal text of a number, as the log shows it: 240, -105, 0.5.
std::string Num(double value);

// Base of the fakes: records "<name>.<method>(<args>)" and throws PlatformError
// for methods told to fail.
class Recorder {
  public:
    static constexpr int kAlways = std::numeric_limits<int>::max();

    Recorder(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}

    // After `skip` calls that succeed, the next `times` calls of method throw
    // PlatformError (each still logged).
    void FailOn(const std::string& method, int times = kAlways, int skip = 0) {
        failing_[method] = Failing{skip, times};
    }
    void Heal(const std::string& method) { failing_.erase(method); }
    CallLog& log() const { return log_; }

  protected:
    // Logs the call, then throws when the method is set to fail.
    void Record(std::string_view method, std::string_view args = {}) const;
    // A read that is not logged but can be set to fail.
    void Check(std::string_view method) const;

  private:
    void MaybeFail(std::string_view method) const;

    CallLog& log_;
    std::string name_;
    struct Failing {
        int skip;
        int times;
    };
    mutable std::map<std::string, Failing, std::less<>> failing_;
};

}  // namespace lusaflex::platform::fake
