/*
 * Reads the dictionary source into entries, giving each the line number counted from 1 over every
 * text line, skipped lines included. The text before the first tab is the stored line. The rest is
 * split on blanks and tabs into keys; a key with a leading "!" and at least one more character
 * becomes a preferred key without the mark.
 */
#include "tools/source_file.h"

#include <string>

namespace lusaflex::tools {

SourceFile ParseSource(std::istream& in) {
    SourceFile file;
    std::string text;
    for (std::size_t number = 1; std::getline(in, text); ++number) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty() || text.front() == '#') continue;
        SourceLine line;
        line.number = number;
        const auto tab = text.find('\t');
        line.entry.line = text.substr(0, tab);
        if (tab != std::string::npos) {
            const std::string keys = text.substr(tab + 1);
            for (std::size_t start = 0; start < keys.size();) {
                const auto end = std::min(keys.find_first_of(" \t", start), keys.size());
                // A lone "!" fails end > start + 1 and stays an extra key; repeated separators
                // give empty pieces, which are dropped.
                if (end > start + 1 && keys[start] == '!') {
                    line.entry.preferredKeys.push_back(keys.substr(start + 1, end - start - 1));
                } else if (end > start) {
                    line.entry.extraKeys.push_back(keys.substr(start, end - start));
                }
                start = end + 1;
            }
        }
        file.lines.push_back(std::move(line));
    }
    return file;
}

}  // namespace lusaflex::tools
