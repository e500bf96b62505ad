#pragma once
// Twips and colours of the core as Qt sees them: pixels at the screen's DPI,
// QColor, QFont.
#include <QColor>
#include <QFont>

#include "platform/layout.h"
#include "platform/units.h"

namespace lusaflex::platform::qt {

// 1440 / logical DPI of the primary screen: 15 at 96 DPI.
double TwipsPerPixel();
int ToPixels(Twips twips);
Twips ToTwips(double pixels);
QColor ToQColor(Colour colour);
// The font asked for by name, bold as described, without antialiasing so that
// a caption reprinted in another colour covers its old glyphs exactly.
QFont ToQFont(const FontSpec& wanted);

}  // namespace lusaflex::platform::qt
