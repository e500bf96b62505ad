#pragma once
// File names as UTF-8 text, joined with the system's own separator, so that
// messages name files the way the user's system writes them and no code page
// conversion touches a non-ASCII directory.
#include <string>
#include <string_view>

namespace lusaflex::engine {

// The dictionary files, in the program's directory: the index, the data file
// and the optional third file with the other verbs of shared keys.
inline constexpr std::string_view kIndexFileName = "pldef";
inline constexpr std::string_view kDataFileName = "lsfbase";
inline constexpr std::string_view kOthersFileName = "ploutros";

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
