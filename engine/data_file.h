#pragma once
// The data file lsfbase: coded lines ended by CR LF, reached by byte position.
#include <cstdint>
#include <string>

#include "engine/positioned_file.h"

namespace lusaflex::engine {

class DataFile {
  public:
    // Throws std::runtime_error naming the file when it cannot be opened.
    explicit DataFile(std::string path);

    const std::string& path() const { return path_; }
    std::uint64_t Size() const { return file_.Size(); }
    // The stored bytes from `position` (from 1) up to the next byte 13, or to
    // the end of the file. Throws DictionaryDamage for a position outside the
    // file or not at a line start (the file's first byte or one after a LF),
    // a read error, or a line longer than kMaxLine (no CR in sight).
    std::string ReadDataLine(std::int64_t position) const;

    static constexpr std::size_t kMaxLine = 1 << 20;

  private:
    std::string path_;
    PositionedFile file_;
};

}  // namespace lusaflex::engine
