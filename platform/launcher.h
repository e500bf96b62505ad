#pragma once
// The document launcher (Shell "start.exe FILE") and the desktop shortcut maker.
#include <cstdint>
#include <string_view>

namespace lusaflex::platform {

inline constexpr std::int16_t vbHide = 0;

class Launcher {
public:
    Launcher() = default;
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;
    virtual ~Launcher() = default;

    // Starts a command line (one string) with a window style; returns a task id.
    virtual double Shell(std::string_view commandLine, std::int16_t windowStyle) = 0;
    // Makes a shortcut named linkName in folder (relative to the program's
    // directory on Windows: "..\..\Desktop" means the user's desktop).
    virtual std::int32_t fCreateShellLink(std::string_view folder, std::string_view linkName,
                                          std::string_view targetPath,
                                          std::string_view arguments) = 0;
};

}  // namespace lusaflex::platform
