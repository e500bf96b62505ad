#include "ui/program_options.h"

#include <algorithm>
#include <utility>

namespace lusaflex::ui {

ProgramOptions MakeProgramOptions(std::filesystem::path programDir, Desktop desktop,
                                  std::span<const std::string> arguments) {
    ProgramOptions options;
    options.dictionaryDir = programDir;
    options.programDir = std::move(programDir);
    options.desktop = desktop;
    if (std::ranges::find(arguments, "--menu") != arguments.end()) {
        options.request = StartRequest::Menu;
    }
    return options;
}

std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size());
}

}  // namespace lusaflex::ui
