/*
 * Reads the word-frequency file and plain word lists. LoadWordCounts parses "word count" lines
 * into a map and fails with file and line on any malformed or repeated line. LoadWordList keeps
 * the lower-case lines of a list that pass an optional filter.
 */
#include "word_lists.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "data_file.h"
#include "engine/unicode_text.h"

namespace lusaflex::dictgen {
namespace {

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": não foi possível abrir o arquivo");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Without a capital: the list's names are left out. Most words are ASCII.
bool IsLowerCase(const std::string& word) {
    // ASCII capitals fail at once; a word with no byte above 0x7F needs no call to LowerCase, and
    // any other word must equal its lower-cased form.
    bool ascii = true;
    for (const char c : word) {
        if (c >= 'A' && c <= 'Z') return false;
        if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
    }
    return ascii || engine::LowerCase(word) == word;
}

}  // namespace

WordCounts LoadWordCounts(const std::string& path) {
    const std::string text = ReadWhole(path);
    WordCounts counts;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        // The word ends at the first space, so it cannot contain one; "a b 3" fails because "b 3"
        // is not a number.
        const auto blank = line.find(' ');
        std::uint64_t count = 0;
        // With no space the digits range is empty and starts at the line's end, so from_chars
        // stays inside the line before the line is rejected.
        const char* digits = line.data() + (blank == std::string::npos ? line.size() : blank + 1);
        const char* end = line.data() + line.size();
        const auto parsed = std::from_chars(digits, end, count);
        // The count must fill the rest of the line and fit in 64 bits, the word must not be empty,
        // and the whole line must be valid UTF-8.
        if (blank == 0 || blank == std::string::npos || parsed.ec != std::errc() ||
            parsed.ptr != end || !engine::DecodeUtf8(line))
            throw DataError(path, number, "esperado \"palavra contagem\" em UTF-8");
        if (!counts.emplace(line.substr(0, blank), count).second)
            throw DataError(path, number, "palavra repetida: " + line.substr(0, blank));
    }
    return counts;
}

WordSet LoadWordList(const std::string& path, const std::function<bool(const std::string&)>& keep) {
    const std::string text = ReadWhole(path);
    // The whole file is checked as UTF-8 once, so the lines need no check of their own.
    if (!engine::DecodeUtf8(text)) throw std::runtime_error(path + ": não é UTF-8 válido");
    WordSet words;
    std::string line;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        line.assign(text, start, end - start);
        // A final line without '\n' is still read, and a trailing '\n' ends the loop without an
        // extra empty line.
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // An empty keep function lets every lower-case line through.
        if (line.empty() || !IsLowerCase(line) || (keep && !keep(line))) continue;
        words.insert(line);
    }
    return words;
}

}  // namespace lusaflex::dictgen
