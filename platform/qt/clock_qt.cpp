#include "platform/qt/clock_qt.h"

#include <QEventLoop>
#include <QTime>
#include <QTimer>
#include <algorithm>

namespace lusaflex::platform::qt {

float ClockQt::SecondsSinceMidnight() {
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

void ClockQt::Rest(float seconds) {
    // Input and sockets (a second start, a signal) stay queued, as they would
    // behind a busy handler; painting and timers go on.
    QEventLoop loop;
    QTimer::singleShot(std::max(1, static_cast<int>(seconds * 1000.0f)), Qt::PreciseTimer, &loop,
                       &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

}  // namespace lusaflex::platform::qt
