#pragma once
// A fresh folder under the system's temporary directory, removed with all it
// holds when its owner goes, whatever the test's outcome.
#include <filesystem>
#include <string>

namespace lusaflex::desktop_test {

struct TemporaryFolder {
    // prefix: the start of the folder's name, e.g. "lusaflex-e2e".
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path path;
};

}  // namespace lusaflex::desktop_test
