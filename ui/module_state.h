#pragma once
// State shared by the handlers for the whole run, owned by the program object.
#include "capture/capture_state.h"
#include "ui/pane_shade.h"
#include "ui/result_pane.h"

namespace lusaflex::ui {

struct ModuleState {
    ShadeState shade;  // colourDepth and the shade colours
    capture::CaptureState capture;
    ShownLookup lookup;  // the verbs the result pane shows, reset by each lookup
};

}  // namespace lusaflex::ui
