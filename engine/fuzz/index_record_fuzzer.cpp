// Arbitrary 30-byte index records: the verb and the position field.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/fuzz/fuzz_support.h"
#include "engine/index_file.h"
#include "engine/unicode_text.h"

using namespace lusaflex::engine;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Cut to the record size, then padded with blanks; empty input becomes an all-blank record
    // with no "*".
    std::string record(fuzz::AsText(data, size).substr(0, IndexRecord::kSize));
    record.resize(IndexRecord::kSize, ' ');

    const auto verb = RecordVerb(record);
    const auto position = RecordPosition(record);
    const auto star = record.find('*');
    Require(verb.has_value() == (star != std::string::npos),
            "verb found without a \"*\" or lost with one");
    Require(position.has_value() == verb.has_value(), "verb and position disagree on the \"*\"");
    if (!verb) return 0;

    Require(DecodeUtf8(*verb).has_value(), "verb is malformed UTF-8");
    Require(TrimBlanks(*verb) == *verb, "verb keeps outer blanks");
    // Each byte before the "*" yields at most one character of the verb.
    Require(CharCount(*verb) <= star, "verb longer than the text before the \"*\"");
    // At most eight digits fit the field.
    Require(*position >= -99'999'999 && *position <= 99'999'999, "position beyond eight digits");
    // The position is read only from the eight bytes after the first "*".
    Require(*position == LeadingNumber(record.substr(star + 1, 8)),
            "position is not the field's number");
    return 0;
}
