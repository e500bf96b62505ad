#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>

#include "engine/data_file.h"
#include "engine/index_file.h"
#include "engine/index_search.h"
#include "engine/line_coding.h"
#include "engine/token_list.h"
#include "engine/unicode_text.h"
#include "engine/windows1252.h"
#include "tools/commands.h"

namespace lusaflex::tools {
namespace {

// A fault: the first one ends the check.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Fault(path + ": não foi possível ler");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The line at position must start a line and end in CR LF, and decode into
// a verb and at most 100 tokens.
void CheckLine(const std::string& data, const engine::DataFile& file, std::int64_t position,
               const std::string& where) {
    const auto at = static_cast<std::size_t>(position - 1);
    if (at != 0 && (at < 2 || data.compare(at - 2, 2, "\r\n") != 0)) {
        throw Fault(where + ": a posição " + std::to_string(position) + " não é início de linha");
    }
    const std::string stored = file.ReadDataLine(position);
    if (data.compare(at + stored.size(), 2, "\r\n") != 0) {
        throw Fault(where + ": a linha da posição " + std::to_string(position) +
                    " não termina em CR LF");
    }
    const std::string plain = engine::DecodeDataLine(stored);
    if (engine::CountTokens(plain) > engine::TokenList::kCapacity) {
        throw Fault(where + ": a linha da posição " + std::to_string(position) + " tem " +
                    std::to_string(engine::CountTokens(plain)) + " palavras, mais que 100");
    }
    if (plain.empty() || plain.front() == ' ') {
        throw Fault(where + ": a linha da posição " + std::to_string(position) +
                    " não começa por um verbo");
    }
}

std::size_t Check(const std::string& dir) {
    const std::string pldef = dir + "/pldef";
    const std::string lsfbase = dir + "/lsfbase";
    const std::string indexBytes = ReadWhole(pldef);
    const std::string data = ReadWhole(lsfbase);
    if (const auto rest = indexBytes.size() % engine::IndexRecord::kSize; rest != 0) {
        throw Fault(pldef + ": " + std::to_string(indexBytes.size()) +
                    " bytes, não é múltiplo de 30 (fragmento de " + std::to_string(rest) +
                    " bytes no fim)");
    }
    const engine::IndexFile index(pldef);
    const engine::DataFile file(lsfbase);
    std::optional<std::string> previous;
    std::set<std::int64_t> checkedLines;
    const auto records = static_cast<std::int64_t>(index.RecordCount());
    for (std::int64_t r = 1; r <= records; ++r) {
        const std::string where = pldef + ": registro " + std::to_string(r);
        const engine::IndexRecord record = index.ReadIndexRecord(r);
        const auto verb = engine::RecordVerb(record.view());
        if (!verb) throw Fault(where + ": não tem \"*\"");
        if (verb->empty()) throw Fault(where + ": verbo vazio");
        if (engine::SearchKey(*verb) != *verb) {
            throw Fault(where + ": \"" + *verb +
                        "\" não está em minúsculas ou passa de 21 caracteres");
        }
        if (previous && *previous >= *verb) {
            throw Fault(where + ": \"" + *verb + "\" " +
                        (*previous == *verb ? "repete" : "vem depois de") + " \"" + *previous +
                        "\" do registro anterior");
        }
        previous = *verb;
        const std::int64_t position = *engine::RecordPosition(record.view());
        if (position < 1 || static_cast<std::uint64_t>(position) > data.size()) {
            throw Fault(where + ": posição " + std::to_string(position) + " fora de " + lsfbase +
                        " (1 a " + std::to_string(data.size()) + ")");
        }
        if (checkedLines.insert(position).second) CheckLine(data, file, position, where);
    }
    return static_cast<std::size_t>(records);
}

}  // namespace

int CheckCommand(const std::string& dir, std::ostream& out, std::ostream& err) {
    try {
        const std::size_t records = Check(dir);
        out << "ok: " << records << " registros\n";
        return 0;
    } catch (const std::runtime_error& e) {
        err << "lusaflex-dict: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace lusaflex::tools
