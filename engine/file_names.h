#pragma once
// File names as UTF-8 text, joined with the system's own separator, so that
// messages name files the way the user's system writes them and no code page
// conversion touches a non-ASCII directory.
#include <string>
#include <string_view>

namespace lusaflex::engine {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

inline std::string FileInDirectory(std::string_view dir, std::string_view name) {
    std::string path(dir);
    if (!path.empty() && path.back() != '/' && path.back() != kPathSeparator) {
        path += kPathSeparator;
    }
    path += name;
    return path;
}

}  // namespace lusaflex::engine
