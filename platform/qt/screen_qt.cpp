#include "platform/qt/screen_qt.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/failure.h"
#include "platform/qt/qt_units.h"

namespace lusaflex::platform::qt {
namespace {
QRect ScreenArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) throw PlatformError("no screen");
    return screen->geometry();
}
}  // namespace

Twips ScreenQt::Width() const { return ToTwips(ScreenArea().width()); }

Twips ScreenQt::Height() const { return ToTwips(ScreenArea().height()); }

}  // namespace lusaflex::platform::qt
