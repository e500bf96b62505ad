/*
 * Parses line-based text into a DataFile. ReadDataFile loads the bytes unchanged, and
 * ParseDataText walks them line by line, opening a new block for each header and adding each field
 * to the latest block. Any malformed line stops parsing with a DataError naming its 1-based line.
 */
#include "data_file.h"

#include <fstream>
#include <sstream>

#include "text_utf8.h"

namespace lusaflex::dictgen {
namespace {

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

DataError::DataError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}

void DataFile::Fail(int line, const std::string& message) const {
    throw DataError(path, line, message);
}

DataFile ParseDataText(const std::string& path, const std::string& text) {
    DataFile file{path, {DataBlock{}}};
    std::istringstream in(text);
    std::string raw;
    // Lines are numbered from 1, so errors point at the text line; 0 is left for the pre-header
    // block and for open failures.
    for (int number = 1; std::getline(in, raw); ++number) {
        try {
            // Only the exception matters here: ToU32 throwing std::runtime_error marks the line as
            // not UTF-8.
            ToU32(raw);
        } catch (const std::runtime_error&) {
            file.Fail(number, "texto que não é UTF-8");
        }
        // Everything from the first # on is dropped, so no value can contain #.
        std::string line = raw.substr(0, raw.find('#'));
        // Files are read in binary, so a CRLF line keeps its \r until here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        auto first = line.find_first_not_of(" \t");
        if (line[first] == '[') {
            auto close = line.find(']');
            if (close == std::string::npos) file.Fail(number, "cabeçalho sem ']'");
            if (line.find_first_not_of(" \t", close + 1) != std::string::npos)
                file.Fail(number, "texto depois de ']'");
            auto words = SplitWords(line.substr(first + 1, close - first - 1));
            if (words.empty()) file.Fail(number, "cabeçalho vazio");
            // The third and later words are attributes: "[motivo x y=1 z]" gives kind motivo, name
            // x, and attrs y→1 and z→"".
            DataBlock block{number, words[0], words.size() > 1 ? words[1] : "", {}, {}};
            for (std::size_t i = 2; i < words.size(); ++i) {
                auto eq = words[i].find('=');
                std::string key = words[i].substr(0, eq);
                if (block.attrs.count(key)) file.Fail(number, "atributo repetido: " + key);
                block.attrs[key] = eq == std::string::npos ? "" : words[i].substr(eq + 1);
            }
            file.blocks.push_back(std::move(block));
            continue;
        }
        // Only the first colon splits the line, so values may contain further colons.
        auto colon = line.find(':');
        if (colon == std::string::npos) file.Fail(number, "linha sem ':'");
        auto head = SplitWords(line.substr(0, colon));
        if (head.empty()) file.Fail(number, "campo sem nome antes de ':'");
        DataField field{
            number, head[0], {head.begin() + 1, head.end()}, SplitWords(line.substr(colon + 1))};
        file.blocks.back().fields.push_back(std::move(field));
    }
    return file;
}

DataFile ReadDataFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path, 0, "não foi possível abrir o arquivo");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseDataText(path, text.str());
}

}  // namespace lusaflex::dictgen
