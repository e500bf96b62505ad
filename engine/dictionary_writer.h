#pragma once
// The inverse coding: writes a conforming pldef/lsfbase pair from plain lines,
// and the third file ploutros with the other verbs of the keys that several
// lines claim.
#include <cstddef>
#include <string>
#include <vector>

namespace lusaflex::engine {

// UTF-8. line = "verb tag form ..."; extraKeys: other index keys (conjugated
// forms) that point to this line; preferredKeys: keys this line claims ahead
// of the lines that merely list them in extraKeys (a reviewed preference that
// beats the input order). A preferred key needs no repeating in extraKeys.
struct PlainEntry {
    std::string line;
    std::vector<std::string> extraKeys;
    std::vector<std::string> preferredKeys = {};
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
    std::size_t others = 0;   // records written to ploutros
    std::vector<RefusedLine> refused;
};

// Writes <dir>/lsfbase, <dir>/pldef and <dir>/ploutros. Keys are lower-cased,
// trimmed of outer blanks and cut to 21 characters, as a search word is; a key
// holding "*" or a character outside Windows-1252, or one that no lookup
// searches by (punctuation at its start, or at its end before the 21st
// character), refuses its line.
//
// The owners of a key, in order: the lines whose own verb (token 1) is the
// key; then the lines that list it in preferredKeys; then the other lines
// that claim it; each group in input order, each line once. The first owner
// gets the key's record in pldef. The others get one record each in ploutros,
// in that order: the same 30-byte records as pldef (key padded to 21, "*",
// 8-digit position of the owner's line in lsfbase), sorted by key like pldef,
// a key repeated once per other owner. When no key has a second owner there is
// no ploutros: one left by an earlier build is removed, so that it never
// names lines of another lsfbase. It is removed before anything is written,
// and each file is written whole to a temporary beside it and renamed over
// the old one.
//
// Refused lines are reported, never silently dropped, and none of their keys
// is written. Deterministic: same input, same bytes. Throws
// std::runtime_error naming the file when it cannot write or remove it.
WriteReport WriteDictionary(const std::vector<PlainEntry>& entries, const std::string& dir);

}  // namespace lusaflex::engine
