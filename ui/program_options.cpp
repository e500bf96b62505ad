/*
 * Turns main's inputs into ProgramOptions. The dictionary is looked for in the program's own
 * directory. A "--menu" anywhere among the arguments sets the Menu request; otherwise the request
 * stays Show.
 */
#include "ui/program_options.h"

#include <algorithm>
#include <utility>

namespace lusaflex::ui {

ProgramOptions MakeProgramOptions(std::filesystem::path programDir, Desktop desktop,
                                  std::span<const std::string> arguments) {
    ProgramOptions options;
    // The copy must come before the move on the next line, which leaves programDir in an
    // unspecified state.
    options.dictionaryDir = programDir;
    options.programDir = std::move(programDir);
    options.desktop = desktop;
    if (std::ranges::find(arguments, "--menu") != arguments.end()) {
        options.request = StartRequest::Menu;
    }
    return options;
}

}  // namespace lusaflex::ui
