#include "platform/qt/clock_qt.h"

#include <QTime>

namespace lusaflex::platform::qt {

float ClockQt::SecondsSinceMidnight() {
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

}  // namespace lusaflex::platform::qt
