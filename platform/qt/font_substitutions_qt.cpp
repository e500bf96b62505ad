#include "platform/qt/font_substitutions_qt.h"

namespace lusaflex::platform::qt {
namespace {

struct Substitution {
    const char* name;
    double fromPoints;  // used at this size and above
    const char* family;
};

// Largest sizes first. The menu button prints "=" twice, two pixels apart: in
// a sans-serif bold both "=" have two-pixel bars two pixels apart, and the
// copies merge into one black block; Liberation Serif Bold draws one-pixel
// bars three pixels apart, so the pair stays four separate lines.
constexpr Substitution kSubstitutions[] = {
    {"MS Sans Serif", 12.0, "Liberation Serif"},
    {"MS Sans Serif", 0.0, "Liberation Sans"},
    {"Arial", 0.0, "Liberation Sans"},
    {"MS Serif", 0.0, "Liberation Serif"},
};

}  // namespace

QString SubstituteFamily(const QString& name, double points) {
    for (const Substitution& s : kSubstitutions) {
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0 &&
            points >= s.fromPoints) {
            return QString::fromLatin1(s.family);
        }
    }
    return name;
}

}  // namespace lusaflex::platform::qt
