// The dictionary writer on arbitrary plain lines. Input: entries separated by
// LF; within one, TAB separates the line from its extra keys. Each entry either
// is refused with a reason, or every one of its keys finds a line that claims
// that key, and its own verb finds its own line, byte for byte.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data_file.h"
#include "engine/dictionary.h"
#include "engine/dictionary_writer.h"
#include "engine/fuzz/fuzz_support.h"
#include "engine/index_file.h"
#include "engine/index_search.h"
#include "engine/line_coding.h"
#include "engine/unicode_text.h"
#include "engine/windows1252.h"

using namespace lusaflex::engine;
using fuzz::Require;

namespace {

constexpr std::size_t kMaxEntries = 16;

std::string VerbOf(const std::string& line) { return line.substr(0, line.find(' ')); }

std::vector<std::string> KeysOf(const PlainEntry& entry) {
    std::vector<std::string> keys{SearchKey(VerbOf(entry.line))};
    for (const auto& extra : entry.extraKeys) keys.push_back(SearchKey(extra));
    return keys;
}

bool Accepted(const PlainEntry& entry, const std::string& dir) {
    const WriteReport alone = WriteDictionary({entry}, dir);
    for (const auto& refusal : alone.refused) Require(!refusal.reason.empty(), "a line was refused without a reason");
    return alone.refused.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<PlainEntry> entries;
    for (const auto part : fuzz::SplitAt(fuzz::AsText(data, size), '\n')) {
        if (entries.size() == kMaxEntries) break;
        const auto fields = fuzz::SplitAt(part, '\t');
        PlainEntry entry{std::string(fields[0]), {}};
        for (std::size_t i = 1; i < fields.size(); ++i) entry.extraKeys.emplace_back(fields[i]);
        entries.push_back(std::move(entry));
    }

    const std::string dir = fuzz::ScratchDir();
    std::vector<bool> accepted;
    for (const auto& entry : entries) accepted.push_back(Accepted(entry, dir));

    const WriteReport report = WriteDictionary(entries, dir);
    const auto acceptedCount = static_cast<std::size_t>(std::count(accepted.begin(), accepted.end(), true));
    Require(report.lines == acceptedCount, "a line's fate depends on the lines around it");
    Require(report.lines + report.refused.size() == entries.size(), "a line was neither written nor refused");
    Require(fuzz::ReadFile(dir + "/pldef").size() == report.records * IndexRecord::kSize, "pldef is not whole records");

    Dictionary dictionary;
    dictionary.OpenIndex(dir + "/pldef");
    dictionary.OpenData(dir + "/lsfbase");
    const IndexFile& index = *dictionary.index();
    std::string previous;
    for (std::int64_t r = 1; r <= static_cast<std::int64_t>(index.RecordCount()); ++r) {
        const IndexRecord record = index.ReadIndexRecord(r);
        const auto verb = RecordVerb(record.view());
        Require(verb.has_value(), "a written record has no \"*\"");
        Require(r == 1 || previous < *verb, "records are not in strictly ascending order");
        previous = *verb;
    }

    for (std::size_t e = 0; e < entries.size(); ++e) {
        if (!accepted[e]) continue;
        const std::vector<std::string> keys = KeysOf(entries[e]);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (CharCount(keys[k]) < kMinWordChars) continue;  // never searched
            const auto found = SearchIndex(index, keys[k]);
            Require(found.has_value(), "a written key is not found by the search");
            const std::int64_t position = *RecordPosition(found->record.view());
            const std::string line = Cp1252ToUtf8(DecodeDataLine(dictionary.data()->ReadDataLine(position)));
            // The line the key leads to claims that key.
            bool claimed = false;
            for (std::size_t o = 0; o < entries.size(); ++o) {
                if (!accepted[o] || entries[o].line != line) continue;
                const auto other = KeysOf(entries[o]);
                claimed = claimed || std::find(other.begin(), other.end(), keys[k]) != other.end();
            }
            Require(claimed, "a key leads to a line that does not claim it");
            if (k == 0) Require(SearchKey(VerbOf(line)) == keys[0], "a verb leads to another verb's line");
        }
    }
    return 0;
}
