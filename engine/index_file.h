#pragma once
// The verb index pldef: 30-byte records read by number straight from the
// file at every search step; nothing is cached.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/positioned_file.h"

namespace lusaflex::engine {

struct IndexRecord {
    static constexpr std::size_t kSize = 30;
    char bytes[kSize] = {};
    std::string_view view() const { return {bytes, kSize}; }
};

class IndexFile {
  public:
    // A missing file is an empty index; one that exists but cannot be opened
    // throws std::runtime_error naming it.
    explicit IndexFile(std::string path);

    const std::string& path() const { return path_; }
    // File length / 30 as a real number: a trailing fragment is no record.
    double RecordCount() const;
    // Record `number` (from 1). Throws DictionaryDamage when it cannot be read.
    IndexRecord ReadIndexRecord(std::int64_t number) const;
    // Records read so far; lets callers see what a search costs.
    std::uint64_t reads() const { return reads_; }

  private:
    std::string path_;
    PositionedFile file_;
    mutable std::uint64_t reads_ = 0;
};

// The text before the first "*" (Windows-1252 to UTF-8), trimmed of blanks;
// nothing when the record holds no "*".
std::optional<std::string> RecordVerb(std::string_view record);
// The same field as the record's own bytes, still Windows-1252.
std::optional<std::string_view> RecordVerbBytes(std::string_view record);
// The 8 characters after the first "*" read by LeadingNumber; nothing when
// the record holds no "*".
std::optional<std::int64_t> RecordPosition(std::string_view record);
// Blanks, tabs and line feeds are skipped anywhere; an optional sign, then
// digits up to the first character that cannot continue the number; 0 when
// there are no digits.
std::int64_t LeadingNumber(std::string_view field);

}  // namespace lusaflex::engine
