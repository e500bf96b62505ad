#pragma once
// The start-up notice window's form description: a bare dark strip, no controls.
#include "platform/layout.h"

namespace lusaflex::ui {

const platform::FormLayout& NoticeWindowLayout();

}  // namespace lusaflex::ui
