/*
 * Builds the program by giving MainWindow the shared state, the dictionary and a lookup callback.
 * Members are constructed in declaration order, so state_ and dictionary_ exist before mainWindow_
 * takes references to them.
 */
#include "ui/program.h"

#include "ui/result_pane.h"

namespace lusaflex::ui {

Program::Program(const platform::MainWindowControls& controls, const platform::Services& services,
                 const ProgramOptions& options)
    : mainWindow_(controls, services, options, state_, dictionary_,
                  [this, searchEntry = &controls.searchEntry, resultPane = &controls.resultPane] {
                      // The callback holds pointers to the caller's controls, so those controls
                      // must outlive the Program.
                      LookUpVerb(*searchEntry, *resultPane, state_.shade, state_.lookup,
                                 dictionary_);
                  }) {}

}  // namespace lusaflex::ui
