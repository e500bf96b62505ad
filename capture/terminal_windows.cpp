/*
 * Tells whether a window class string names a terminal emulator: the string is cut at each NUL,
 * and every piece is compared with a fixed list of lower-case names, without regard to ASCII case.
 */
#include "capture/terminal_windows.h"

#include <algorithm>
#include <array>

namespace lusaflex::capture {
namespace {

// X11 res_name / res_class values and Windows class names, lower case.
constexpr std::array<std::string_view, 47> kTerminalClasses = {
    // X11
    "xterm", "uxterm", "rxvt", "urxvt", "rxvt-unicode", "aterm", "eterm", "gnome-terminal",
    "gnome-terminal-server", "org.gnome.terminal", "kgx", "org.gnome.console", "ptyxis",
    "org.gnome.ptyxis", "konsole", "org.kde.konsole", "yakuake", "xfce4-terminal", "mate-terminal",
    "terminator", "kitty", "alacritty", "tilix", "com.gexperts.tilix", "lxterminal", "qterminal",
    "st", "st-256color", "sakura", "terminology", "guake", "tilda", "termite", "foot", "footclient",
    "wezterm", "org.wezfurlong.wezterm", "cool-retro-term", "deepin-terminal",
    "io.elementary.terminal", "x-terminal-emulator",
    // Windows
    "mintty", "consolewindowclass", "cascadia_hosting_window_class", "virtualconsoleclass", "putty",
    "pseudoconsolewindow"};

// Only name is folded, so every entry of the list must be lower case; names of different lengths
// never match, so "xtermx" is not "xterm".
bool EqualsIgnoringCase(std::string_view name, std::string_view lowerCase) {
    return std::ranges::equal(name, lowerCase, [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

bool IsTerminalName(std::string_view name) {
    return std::ranges::any_of(
        kTerminalClasses, [&](std::string_view known) { return EqualsIgnoringCase(name, known); });
}

}  // namespace

// A piece with no NUL after it is the last one: "a\0b" tests "a" and then "b", and an empty string
// tests nothing and gives false.
bool IsTerminalWindowClass(std::string_view classNames) {
    while (!classNames.empty()) {
        const auto end = classNames.find('\0');
        if (IsTerminalName(classNames.substr(0, end))) return true;
        if (end == std::string_view::npos) break;
        classNames.remove_prefix(end + 1);
    }
    return false;
}

}  // namespace lusaflex::capture
