#pragma once
// What the fuzz targets share: a failed property aborts with its reason (so
// libFuzzer keeps the input), and a scratch directory on a memory file system.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lusaflex::engine::fuzz {

// Aborts with `what` when the property does not hold.
void Require(bool holds, std::string_view what);

// One directory for the whole run of a target, removed at exit.
const std::string& ScratchDir();
void WriteFile(const std::string& path, std::string_view bytes);
std::string ReadFile(const std::string& path);

// Splits at every `separator`; an empty text gives one empty part.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace lusaflex::engine::fuzz
