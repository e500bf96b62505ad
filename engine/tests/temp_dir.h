#pragma once
// A fresh directory per test, removed afterwards, with small file helpers.
#include <filesystem>
#include <string>
#include <string_view>

namespace lusaflex::engine::testing {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string File(std::string_view name) const { return (path_ / name).string(); }
    // Writes bytes exactly as given (binary).
    void Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;

  private:
    std::filesystem::path path_;
};

// A 30-byte index record: the verb field padded to 21, "*", then `position`
// padded with blanks to 8 characters.
std::string Record(std::string_view verbField, std::string_view positionField);

}  // namespace lusaflex::engine::testing
