/*
 * Reads pldef as fixed-size records numbered from 1 and parses a record's two fields. The verb is
 * the text before the first "*" with its blanks trimmed, converted from Windows-1252 to UTF-8. The
 * position is the number in up to eight bytes after the "*". A failure to open throws
 * runtime_error, and a failed read throws DictionaryDamage.
 */
#include "engine/index_file.h"

#include <stdexcept>

#include "engine/dictionary_damage.h"
#include "engine/unicode_text.h"
#include "engine/windows1252.h"

namespace lusaflex::engine {

IndexFile::IndexFile(std::string path) : path_(std::move(path)) {
    if (file_.Open(path_) == PositionedFile::OpenResult::Failed) {
        throw std::runtime_error(path_ + ": não foi possível abrir o índice");
    }
}

double IndexFile::RecordCount() const {
    return static_cast<double>(file_.Size()) / static_cast<double>(IndexRecord::kSize);
}

IndexRecord IndexFile::ReadIndexRecord(std::int64_t number) const {
    IndexRecord record;
    // Counted before the checks, so failed reads also count toward reads().
    ++reads_;
    const auto offset = static_cast<std::uint64_t>(number - 1) * IndexRecord::kSize;
    // Short-circuit evaluation stops a number below 1, whose offset wrapped around, before ReadAt
    // runs; a short read at a partial last record counts as damage.
    if (number < 1 || !file_.IsOpen() ||
        file_.ReadAt(offset, record.bytes, IndexRecord::kSize) !=
            static_cast<std::int64_t>(IndexRecord::kSize)) {
        throw DictionaryDamage(path_, "registro " + std::to_string(number), "não pôde ser lido");
    }
    return record;
}

std::optional<std::string_view> RecordVerbBytes(std::string_view record) {
    const auto star = record.find('*');
    if (star == std::string_view::npos) return std::nullopt;
    // The result views the caller's record, so it is valid only while that record lives.
    return TrimBlanks(record.substr(0, star));
}

std::optional<std::string> RecordVerb(std::string_view record) {
    const auto bytes = RecordVerbBytes(record);
    if (!bytes) return std::nullopt;
    return Cp1252ToUtf8(*bytes);
}

std::optional<std::int64_t> RecordPosition(std::string_view record) {
    const auto star = record.find('*');
    if (star == std::string_view::npos) return std::nullopt;
    // substr stops at the record's end, so a "*" near the end leaves fewer than eight bytes to
    // read.
    return LeadingNumber(record.substr(star + 1, 8));
}

// Blanks are skipped anywhere, even between digits, and only the first character may be a sign. "
// 1 2" gives 12, "-0000042" gives -42, and "abc" and "+-5" give 0.
std::int64_t LeadingNumber(std::string_view field) {
    std::int64_t value = 0;
    bool negative = false;
    bool started = false;  // a sign or a digit has been read
    for (const char c : field) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        if (!started && (c == '-' || c == '+')) {
            negative = c == '-';
            started = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        started = true;
        // The field holds at most 8 characters, far from overflowing.
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

}  // namespace lusaflex::engine
