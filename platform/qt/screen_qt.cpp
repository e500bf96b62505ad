/*
 * Reports the primary screen's size in twips and its colour depth, looking the screen up again on
 * each call. Each call throws PlatformError when Qt has no primary screen.
 */
#include "platform/qt/screen_qt.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/failure.h"
#include "platform/qt/qt_units.h"

namespace lusaflex::platform::qt {
namespace {
const QScreen& PrimaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) throw PlatformError("no screen");
    return *screen;
}
}  // namespace

// geometry() is the full screen, including areas that panels may cover.
Twips ScreenQt::Width() const { return ToTwips(PrimaryScreen().geometry().width()); }

Twips ScreenQt::Height() const { return ToTwips(PrimaryScreen().geometry().height()); }

// On X11 the root window's depth, the default visual's.
std::int32_t ScreenQt::ColourDepth() const { return PrimaryScreen().depth(); }

}  // namespace lusaflex::platform::qt
