#pragma once
// File names as UTF-8 text, joined with the system's own separator, so that
// messages name files the way the user's system writes them and no code page
// conversion touches a non-ASCII directory.
#include <filesystem>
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

// A path as UTF-8 text, and back: on Windows a narrow string is the ANSI
// code page's, which would garble a non-ASCII directory.
inline std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

inline std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size());
}

}  // namespace lusaflex::engine
