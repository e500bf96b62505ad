#pragma once
// What main tells the program as it starts: where the program and its
// dictionary lie, the desktop it runs on, and what its command line asks.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/file_names.h"
#include "ui/main_window_layout.h"

namespace lusaflex::ui {

// What a start asks of the program besides running it; a second start hands
// it to the running one.
enum class StartRequest {
    Show,  // bring the window back (no argument)
    Menu,  // open the tray icon's menu (--menu)
};

struct ProgramOptions {
    // The program's own directory: its working directory, where the icon and
    // the help files lie.
    std::filesystem::path programDir;
    // Where pldef, lsfbase and ploutros lie.
    std::filesystem::path dictionaryDir;
    Desktop desktop = Desktop::Windows;
    StartRequest request = StartRequest::Show;
};

// The options of a program in programDir, its dictionary beside it, started
// with arguments (argv without the program's name); an argument it does not
// know is left alone.
ProgramOptions MakeProgramOptions(std::filesystem::path programDir, Desktop desktop,
                                  std::span<const std::string> arguments);

// File names go to the engine and the platform interfaces as UTF-8.
using engine::PathFromUtf8;
using engine::Utf8;

}  // namespace lusaflex::ui
