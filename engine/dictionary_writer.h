#pragma once
// The inverse coding: writes a conforming pldef/lsfbase pair from plain lines.
#include <cstddef>
#include <string>
#include <vector>

namespace lusaflex::engine {

// UTF-8. line = "verb tag form ..."; extraKeys: other index keys (conjugated
// forms) that point to this line.
struct PlainEntry {
    std::string line;
    std::vector<std::string> extraKeys;
};

// reason in plain words, e.g. "contém o caractere '7' do alfabeto de código".
struct RefusedLine {
    std::string verb;
    std::string reason;
    std::size_t entry = 0;  // its index in the entries given
};

struct WriteReport {
    std::size_t lines = 0;    // data lines written
    std::size_t records = 0;  // index records written
    std::vector<RefusedLine> refused;
};

// Writes <dir>/pldef and <dir>/lsfbase. Keys are lower-cased, trimmed of outer
// blanks and cut to 21 characters, as a search word is; a key holding "*" or a
// character outside Windows-1252 refuses its line. Each key gets one record: a
// line's own verb (token 1) always wins its key; otherwise the first entry
// (input order) that claims the key wins. Refused lines are reported, never
// silently dropped, and none of their keys is written. Deterministic: same
// input, same bytes. Throws std::runtime_error naming the file when it cannot
// write.
WriteReport WriteDictionary(const std::vector<PlainEntry>& entries, const std::string& dir);

}  // namespace lusaflex::engine
