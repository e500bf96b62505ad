#pragma once
// The floor a lookup is measured against: the same binary search over the
// same file, doing nothing but the 30-byte positioned reads, a byte compare,
// and one read of the found line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lusaflex::bench {

class FloorSearch {
  public:
    explicit FloorSearch(const std::string& dir);
    ~FloorSearch();
    FloorSearch(const FloorSearch&) = delete;
    FloorSearch& operator=(const FloorSearch&) = delete;

    // Length of the found line, or -1. key: ASCII, as the index stores it.
    std::int64_t Find(std::string_view key);
    std::uint64_t reads() const { return reads_; }

  private:
    int index_ = -1;
    int data_ = -1;
    double recordCount_ = 0;
    std::uint64_t reads_ = 0;
};

}  // namespace lusaflex::bench
