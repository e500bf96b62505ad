/*
 * Gives each test its own directory under the system temp path, named from a random number and a
 * process-wide counter. The directory and everything in it are removed when the TempDir is
 * destroyed. Write and Read move raw bytes to and from files inside it. Record builds the
 * fixed-width 30-byte index records that tests write there.
 */
#include "engine/tests/temp_dir.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace lusaflex::engine::testing {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("lusaflex-engine-" + std::to_string(std::random_device{}()) + "-" +
                        std::to_string(counter++));
        // create_directory returns false when the name already exists, so the loop simply tries
        // the next name.
        if (std::filesystem::create_directory(path_)) return;
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing if removal fails.
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::Write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write test file");
}

std::string TempDir::Read(std::string_view name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Record(std::string_view verbField, std::string_view positionField) {
    std::string record(verbField);
    // resize both pads and cuts, so the * always sits at index 21. For example, Record("amar",
    // "12") gives "amar" plus 17 blanks, then "*12", then 6 blanks.
    record.resize(21, ' ');
    record += '*';
    record += positionField;
    record.resize(30, ' ');
    return record;
}

}  // namespace lusaflex::engine::testing
