#pragma once
// A read-only file read at byte offsets, one system call per read and no
// buffer of its own: the lookup reads a few scattered 30-byte records and one
// line, where a stream's seek-and-refill would cost two calls and a copy.
// The only file of the engine with an implementation per system.
#include <cstddef>
#include <cstdint>
#include <string>

namespace lusaflex::engine {

class PositionedFile {
  public:
    enum class OpenResult { Opened, Missing, Failed };

    PositionedFile() = default;
    ~PositionedFile();
    PositionedFile(const PositionedFile&) = delete;
    PositionedFile& operator=(const PositionedFile&) = delete;

    OpenResult Open(const std::string& path);
    bool IsOpen() const;
    // The length when the file was opened; the files are read-only for the run.
    std::uint64_t Size() const { return size_; }
    // Reads up to `count` bytes at `offset` (from 0) into `buffer`; returns how
    // many were read (fewer at the end of the file), or -1 on a read error.
    std::int64_t ReadAt(std::uint64_t offset, char* buffer, std::size_t count) const;

  private:
    std::intptr_t handle_ = -1;
    std::uint64_t size_ = 0;
};

}  // namespace lusaflex::engine
