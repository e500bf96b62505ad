/*
 * Converts the core's twips, colours and font descriptions to Qt pixels, QColor and QFont. The
 * twips-per-pixel ratio is fixed from the primary screen's vertical logical DPI.
 */
#include "platform/qt/qt_units.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/font_substitutions_qt.h"

namespace lusaflex::platform::qt {

double TwipsPerPixel() {
    // Computed once on the first call; later DPI or screen changes do not affect it. With no
    // screen or a DPI that is not positive it uses 96, giving 15.
    static const double perPixel = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
        return 1440.0 / (dpi > 0 ? dpi : 96.0);
    }();
    return perPixel;
}

// Rounds half to even: at 12 twips per pixel (120 DPI), 30 twips is 2.5 and becomes 2, and 18
// twips is 1.5 and also becomes 2.
int ToPixels(Twips twips) { return static_cast<int>(RoundHalfEven(twips / TwipsPerPixel())); }

// Multiplies by the ratio: at 96 DPI, 20 pixels are 300 twips.
Twips ToTwips(double pixels) { return static_cast<Twips>(pixels * TwipsPerPixel()); }

QColor ToQColor(Colour colour) {
    return QColor(static_cast<int>(RedOf(colour)), static_cast<int>(GreenOf(colour)),
                  static_cast<int>(BlueOf(colour)));
}

QFont ToQFont(const FontSpec& wanted) {
    // SubstituteFamily may replace the family by name and size; the exact point size is then set
    // on the result.
    QFont font(SubstituteFamily(QString::fromStdString(wanted.name), wanted.points));
    font.setPointSizeF(wanted.points);
    font.setBold(wanted.bold);
    font.setStyleStrategy(QFont::NoAntialias);
    // Without antialiasing, lighter hinting leaves uneven gaps inside words.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace lusaflex::platform::qt
