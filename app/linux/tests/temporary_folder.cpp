/*
 * Makes a uniquely named folder from the prefix and removes it with its contents on destruction,
 * ignoring any error.
 */
#include "temporary_folder.h"

#include <stdlib.h>

#include <stdexcept>

namespace lusaflex::desktop_test {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    // mkdtemp replaced the XXXXXX in place, so pattern now holds the folder's path.
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace lusaflex::desktop_test
