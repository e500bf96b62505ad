#include "ui/program.h"

#include "ui/result_pane.h"

namespace lusaflex::ui {

Program::Program(const platform::MainWindowControls& controls, const platform::Services& services)
    : form1_(controls, services, state_, dictionary_,
             [this, Text1 = &controls.Text1, Picture2 = &controls.Picture2] {
                 LookUpVerb(*Text1, *Picture2, state_.shade, state_.lookup, dictionary_);
             }) {}

}  // namespace lusaflex::ui
