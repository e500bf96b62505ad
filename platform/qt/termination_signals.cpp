/*
 * Carries SIGTERM, SIGINT and SIGHUP from their signal handler to the UI thread through a pipe.
 * The handler writes each signal's number as one byte, and a notifier on the read end lets the
 * event loop drain the pipe and pass each number to onSignal.
 */
#include "platform/qt/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace lusaflex::platform::qt {
namespace {

// The handler may only write to a pipe; the UI thread reads it.
int signalPipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void OnSignal(int number) {
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const auto written = write(signalPipe[1], &byte, 1);
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> onSignal)
    : onSignal_(std::move(onSignal)) {
    // If the pipe cannot be made, no handler is installed and the signals keep their default
    // action.
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
        unsigned char byte = 0;
        while (read(signalPipe[0], &byte, 1) == 1) {
            if (onSignal_) onSignal_(byte);
        }
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kSignals) sigaction(number, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    // Handlers are reset before the pipe closes, so a late signal does not write to a descriptor
    // already closed.
    for (int number : kSignals) std::signal(number, SIG_DFL);
    notifier_.reset();
    for (int& fd : signalPipe) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

}  // namespace lusaflex::platform::qt
