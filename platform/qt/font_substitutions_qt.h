#pragma once
// The Windows fonts the window layout names, mapped to fonts Debian ships,
// chosen so that every caption stays legible at its size.
#include <QString>

namespace lusaflex::platform::qt {

// The family to ask for in place of a Windows font at a size in points; the
// name itself when it needs no substitute.
QString SubstituteFamily(const QString& name, double points);

}  // namespace lusaflex::platform::qt
