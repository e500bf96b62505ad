/*
 * Looks a word up the way the engine does: it searches the pldef index with the word's search key,
 * takes the line position from the record found, reads and decodes that line from lsfbase, and
 * converts it to UTF-8. It returns nothing when there is no record or no position.
 */
#include "dictionary_lookup.h"

#include "engine/data_file.h"
#include "engine/index_file.h"
#include "engine/index_search.h"
#include "engine/line_coding.h"
#include "engine/windows1252.h"

namespace lusaflex::dictgen {

std::optional<std::string> VerbShownFor(const std::string& dir, const std::string& word) {
    engine::IndexFile index(dir + "/pldef");
    auto found = engine::SearchIndex(index, engine::SearchKey(word));
    if (!found) return std::nullopt;
    auto position = engine::RecordPosition(found->record.view());
    if (!position) return std::nullopt;
    engine::DataFile data(dir + "/lsfbase");
    std::string plain = engine::Cp1252ToUtf8(engine::DecodeDataLine(data.ReadDataLine(*position)));
    // The verb is the text before the first space; a line with no space comes back whole.
    return plain.substr(0, plain.find(' '));
}

}  // namespace lusaflex::dictgen
