#pragma once
// The one way this back end includes the Windows headers. The platform
// interfaces name constants as Windows does (WM_KEYDOWN, VK_SHIFT, ...), so
// they are read first, before <windows.h> turns those names into macros.
#include "platform/platform.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
