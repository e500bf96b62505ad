/*
 * Queries the shared call log and runs each recorder's failure switch. Record appends the
 * formatted call before MaybeFail may throw, so a failing call still appears in the log. Check
 * consults the same switch without logging anything.
 */
#include "platform/fake/call_log.h"

#include <algorithm>
#include <sstream>

#include "platform/failure.h"

namespace lusaflex::platform::fake {

std::vector<std::string> CallLog::Matching(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const auto& call : calls_) {
        if (call.starts_with(prefix)) out.push_back(call);
    }
    return out;
}

int CallLog::Count(std::string_view call) const {
    return static_cast<int>(std::ranges::count(calls_, call));
}

int CallLog::IndexOf(std::string_view call, int from) const {
    // A negative from starts at the beginning, and a from past the end gives -1.
    for (int i = std::max(from, 0); i < static_cast<int>(calls_.size()); ++i) {
        if (calls_[i] == call) return i;
    }
    return -1;
}

std::string Num(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

void Recorder::Record(std::string_view method, std::string_view args) const {
    std::string call = name_.empty() ? std::string(method) : name_ + "." + std::string(method);
    // Arguments go in parentheses, so Print on resultPane with "abc" logs "resultPane.Print(abc)".
    if (!args.empty()) call.append("(").append(args).append(")");
    log_.Add(std::move(call));
    MaybeFail(method);
}

void Recorder::Check(std::string_view method) const { MaybeFail(method); }

void Recorder::MaybeFail(std::string_view method) const {
    const auto it = failing_.find(method);
    if (it == failing_.end()) return;
    // The skip count is used up first. For example, FailOn(m, 2, 1) lets one call pass, throws on
    // the next two and then erases the entry, so later calls succeed.
    if (it->second.skip > 0) {
        --it->second.skip;
        return;
    }
    // kAlways is never counted down, so such a method keeps failing until Heal.
    if (it->second.times != kAlways && --it->second.times <= 0) failing_.erase(it);
    throw PlatformError(name_ + "." + std::string(method) + " falhou (simulado)");
}

}  // namespace lusaflex::platform::fake
