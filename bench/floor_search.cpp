/*
 * Gives the floor a lookup is measured against: a binary search over pldef's 30-byte records by
 * positioned reads, each counted in reads_, then one read of the matched line from lsfbase. The
 * record count comes from the index size, and a match's 8-digit field gives the line's 1-based
 * offset.
 */
#include "bench/floor_search.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace lusaflex::bench {

FloorSearch::FloorSearch(const std::string& dir) {
    index_ = ::open((dir + "/pldef").c_str(), O_RDONLY);
    data_ = ::open((dir + "/lsfbase").c_str(), O_RDONLY);
    struct stat st {};
    if (index_ < 0 || data_ < 0 || ::fstat(index_, &st) != 0) {
        throw std::runtime_error("floor: cannot open " + dir);
    }
    recordCount_ = static_cast<double>(st.st_size) / 30.0;
}

FloorSearch::~FloorSearch() {
    if (index_ >= 0) ::close(index_);
    if (data_ >= 0) ::close(data_);
}

std::int64_t FloorSearch::Find(std::string_view key) {
    std::int64_t low = 1;
    double high = recordCount_;
    char record[30];
    for (;;) {
        // With 16,000 records the first probe is 1 + trunc(15,999 / 2) = 8,000, read at offset
        // 239,970.
        const std::int64_t probe = low + static_cast<std::int64_t>(std::trunc((high - low) / 2));
        // Once high falls below low the halved gap truncates to zero: low 5 and high 4 give probe
        // 5, above high, so the key is not found.
        if (probe > high || probe < low) return -1;
        ++reads_;
        if (::pread(index_, record, 30, (probe - 1) * 30) != 30) return -1;
        std::size_t length = 21;
        while (length > 0 && record[length - 1] == ' ') --length;
        const int order = key.compare(std::string_view(record, length));
        if (order > 0) {
            low = probe + 1;
        } else if (order < 0) {
            high = static_cast<double>(probe - 1);
        } else {
            std::int64_t position = 0;
            for (int i = 22; i < 30; ++i) position = position * 10 + (record[i] - '0');
            char line[4096];
            const auto n = ::pread(data_, line, sizeof line, position - 1);
            const void* cr = n > 0 ? std::memchr(line, 13, static_cast<std::size_t>(n)) : nullptr;
            return cr != nullptr ? static_cast<const char*>(cr) - line : n;
        }
    }
}

}  // namespace lusaflex::bench
