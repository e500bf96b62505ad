// The dictionary writer on arbitrary plain lines. Input: entries separated by
// LF; within one, TAB separates the line from its extra keys, and a key
// starting with "!" is a preferred one. Each entry either is refused with a
// reason, or every one of its keys finds a line that claims that key, and its
// own verb finds its own line, byte for byte; pldef and ploutros together give
// each key exactly its owners, in the writer's order.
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
    for (const auto& preferred : entry.preferredKeys) keys.push_back(SearchKey(preferred));
    return keys;
}

// How an entry claims key: 0 its own verb, 1 preferred, 2 listed, 3 not at all.
int ClaimOf(const PlainEntry& entry, const std::string& key) {
    if (SearchKey(VerbOf(entry.line)) == key) return 0;
    for (const auto& preferred : entry.preferredKeys) {
        if (SearchKey(preferred) == key) return 1;
    }
    for (const auto& extra : entry.extraKeys) {
        if (SearchKey(extra) == key) return 2;
    }
    return 3;
}

bool Accepted(const PlainEntry& entry, const std::string& dir) {
    const WriteReport alone = WriteDictionary({entry}, dir);
    for (const auto& refusal : alone.refused)
        Require(!refusal.reason.empty(), "a line was refused without a reason");
    return alone.refused.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<PlainEntry> entries;
    for (const auto part : fuzz::SplitAt(fuzz::AsText(data, size), '\n')) {
        if (entries.size() == kMaxEntries) break;
        const auto fields = fuzz::SplitAt(part, '\t');
        PlainEntry entry{std::string(fields[0]), {}};
        for (std::size_t i = 1; i < fields.size(); ++i) {
            if (fields[i].starts_with('!')) {
                entry.preferredKeys.emplace_back(fields[i].substr(1));
            } else {
                entry.extraKeys.emplace_back(fields[i]);
            }
        }
        entries.push_back(std::move(entry));
    }

    const std::string dir = fuzz::ScratchDir();
    std::vector<bool> accepted;
    for (const auto& entry : entries) accepted.push_back(Accepted(entry, dir));

    const WriteReport report = WriteDictionary(entries, dir);
    const auto acceptedCount =
        static_cast<std::size_t>(std::count(accepted.begin(), accepted.end(), true));
    Require(report.lines == acceptedCount, "a line's fate depends on the lines around it");
    Require(report.lines + report.refused.size() == entries.size(),
            "a line was neither written nor refused");
    Require(fuzz::ReadFile(dir + "/pldef").size() == report.records * IndexRecord::kSize,
            "pldef is not whole records");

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
            const auto found = SearchIndex(index, keys[k]);
            Require(found.has_value(), "a written key is not found by the search");
            const std::int64_t position = *RecordPosition(found->record.view());
            const std::string line =
                Cp1252ToUtf8(DecodeDataLine(dictionary.data()->ReadDataLine(position)));
            // The line the key leads to claims that key.
            bool claimed = false;
            for (std::size_t o = 0; o < entries.size(); ++o) {
                if (!accepted[o] || entries[o].line != line) continue;
                const auto other = KeysOf(entries[o]);
                claimed = claimed || std::find(other.begin(), other.end(), keys[k]) != other.end();
            }
            Require(claimed, "a key leads to a line that does not claim it");
            if (k == 0)
                Require(SearchKey(VerbOf(line)) == keys[0], "a verb leads to another verb's line");

            // Every owner of the key once, in order: pldef's record, then the third file's.
            std::vector<std::string> expected;
            for (int claim = 0; claim < 3; ++claim) {
                for (std::size_t o = 0; o < entries.size(); ++o) {
                    if (accepted[o] && ClaimOf(entries[o], keys[k]) == claim)
                        expected.push_back(entries[o].line);
                }
            }
            std::vector<std::string> owners{line};
            for (const FoundRecord& other : SearchAll(IndexFile(dir + "/ploutros"), keys[k])) {
                owners.push_back(Cp1252ToUtf8(DecodeDataLine(
                    dictionary.data()->ReadDataLine(*RecordPosition(other.record.view())))));
            }
            Require(owners == expected,
                    "pldef and ploutros do not give the key its owners in order");
        }
    }
    Require((report.others == 0) == (fuzz::ReadFile(dir + "/ploutros").empty()),
            "a third file without other owners, or none with them");
    return 0;
}
