/*
 * Backs the helpers the fuzz targets share. Require prints the failed property and aborts. The
 * file helpers write and read whole files in binary. ScratchDir makes one directory per process,
 * under /dev/shm when that exists, and removes it at normal exit through a static object's
 * destructor.
 */
#include "engine/fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace lusaflex::engine::fuzz {

void Require(bool holds, std::string_view what) {
    if (holds) return;
    // "%.*s" prints exactly the view's bytes, since a string_view need not end in a null.
    std::fprintf(stderr, "property failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

namespace {

struct Scratch {
    Scratch() {
        const std::filesystem::path shm = "/dev/shm";
        const auto base =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        // The process id in the name keeps fuzzing processes that run side by side in separate
        // directories.
        path = (base / ("lusaflex-fuzz-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(path);
    }
    ~Scratch() {
        std::error_code ignored;
        // The error_code overload keeps a destructor that runs at exit from throwing.
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

}  // namespace

const std::string& ScratchDir() {
    // Made on first call and destroyed at exit; std::abort from Require runs no static
    // destructors, so a failing run leaves its directory behind.
    static const Scratch scratch;
    return scratch.path;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check, so a failed flush also counts as a failure.
    out.close();
    Require(static_cast<bool>(out), "scratch file could not be written");
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file gives an empty string, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "a\tb\t" split at TAB gives "a", "b" and "", so a trailing separator yields a last empty part.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

}  // namespace lusaflex::engine::fuzz
