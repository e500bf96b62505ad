#pragma once
// SIGTERM, SIGINT and SIGHUP (a session ending, a task manager, a terminal
// closing) as a close of the main window from outside, on the UI thread.
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace lusaflex::platform::qt {

class TerminationSignals {
  public:
    // onSignal receives the signal number.
    explicit TerminationSignals(std::function<void(int)> onSignal);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

  private:
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void(int)> onSignal_;
};

}  // namespace lusaflex::platform::qt
