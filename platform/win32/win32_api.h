#pragma once
// The one way this back end includes the Windows headers. The platform
// interfaces are read first, so that no macro of <windows.h> can rename what
// they declare.
#include "platform/platform.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
