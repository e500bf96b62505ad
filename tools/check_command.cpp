/*
 * Checks a dictionary folder: the index file, the data file it points into, and an optional third
 * index of further positions. Every check throws Fault at its first problem; CheckCommand then
 * prints that one message and returns 1, or prints the record counts and returns 0. Each index
 * record must hold a non-empty key equal to its own search key, in strictly ascending order, and a
 * position inside the data file; each distinct line is read once and checked for its boundaries,
 * its verb and its token count. The third file is checked after the index, whose keys it must
 * find.
 */
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/data_file.h"
#include "engine/file_names.h"
#include "engine/index_file.h"
#include "engine/index_search.h"
#include "engine/line_coding.h"
#include "engine/positioned_file.h"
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

// A missing file, or one that cannot be read (a folder, no permission), is a
// fault of its own, named by its path.
void OpenOrFault(engine::PositionedFile& file, const std::string& path) {
    // Failed, and any value outside the listed results, falls through to the read fault below.
    switch (file.Open(path)) {
        case engine::PositionedFile::OpenResult::Opened:
            return;
        case engine::PositionedFile::OpenResult::Missing:
            throw Fault(path + ": não existe");
        case engine::PositionedFile::OpenResult::Failed:
            break;
    }
    throw Fault(path + ": não foi possível ler (pasta ou sem permissão)");
}

// Up to count bytes at offset, fewer at the end of the file. Only what is
// checked is read: a file of gigabytes costs no more memory than a small one.
std::string BytesAt(const engine::PositionedFile& file, std::uint64_t offset, std::size_t count,
                    const std::string& path) {
    // Filled with NULs and then cut to what ReadAt returned, so a read past the end gives a
    // shorter string that cannot equal the two bytes expected.
    std::string bytes(count, '\0');
    const std::int64_t n = file.ReadAt(offset, bytes.data(), count);
    if (n < 0) throw Fault(path + ": erro de leitura");
    bytes.resize(static_cast<std::size_t>(n));
    return bytes;
}

// The line at position must start a line and end in CR LF, and decode into
// a verb and at most 100 tokens.
void CheckLine(const engine::PositionedFile& data, const std::string& lsfbase,
               const engine::DataFile& file, std::int64_t position, const std::string& where) {
    // Positions count from 1 and at is the 0-based offset. Example: position 1 gives at 0, the
    // first byte, which needs nothing before it; position 2 gives at 1, which faults at once
    // because two bytes cannot precede it.
    const auto at = static_cast<std::uint64_t>(position - 1);
    if (at != 0 && (at < 2 || BytesAt(data, at - 2, 2, lsfbase) != "\r\n")) {
        throw Fault(where + ": a posição " + std::to_string(position) + " não é início de linha");
    }
    // The CR LF test below relies on stored leaving out the line's terminator, so that its length
    // points at it.
    const std::string stored = file.ReadDataLine(position);
    if (BytesAt(data, at + stored.size(), 2, lsfbase) != "\r\n") {
        throw Fault(where + ": a linha da posição " + std::to_string(position) +
                    " não termina em CR LF");
    }
    const std::string plain = engine::DecodeDataLine(stored);
    if (engine::CountTokens(plain) > engine::TokenList::kCapacity) {
        throw Fault(where + ": a linha da posição " + std::to_string(position) + " tem " +
                    std::to_string(engine::CountTokens(plain)) + " palavras, mais que 100");
    }
    // An empty decoded line, or one starting with a space, has no verb as its first token.
    if (plain.empty() || plain.front() == ' ') {
        throw Fault(where + ": a linha da posição " + std::to_string(position) +
                    " não começa por um verbo");
    }
}

// Returns the index record count; an empty index passes with 0 records.
std::size_t Check(const std::string& dir) {
    const std::string pldef = engine::FileInDirectory(dir, engine::kIndexFileName);
    const std::string lsfbase = engine::FileInDirectory(dir, engine::kDataFileName);
    engine::PositionedFile indexBytes, data;
    OpenOrFault(indexBytes, pldef);
    OpenOrFault(data, lsfbase);
    // Checked on the raw bytes before IndexFile opens the index, so a trailing fragment is named
    // together with its size.
    if (const auto rest = indexBytes.Size() % engine::IndexRecord::kSize; rest != 0) {
        throw Fault(pldef + ": " + std::to_string(indexBytes.Size()) +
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
        // >= makes the order strict and tells the two cases apart: previous "b" then "a" is
        // reported as coming after, previous "a" then "a" as a repeat.
        if (previous && *previous >= *verb) {
            throw Fault(where + ": \"" + *verb + "\" " +
                        (*previous == *verb ? "repete" : "vem depois de") + " \"" + *previous +
                        "\" do registro anterior");
        }
        previous = *verb;
        const std::int64_t position = *engine::RecordPosition(record.view());
        // data.Size() is the highest valid 1-based position, the file's last byte.
        if (position < 1 || static_cast<std::uint64_t>(position) > data.Size()) {
            throw Fault(where + ": posição " + std::to_string(position) + " fora de " + lsfbase +
                        " (1 a " + std::to_string(data.Size()) + ")");
        }
        // Several records may point at one line; insert().second is true only the first time, so
        // each line is read once.
        if (checkedLines.insert(position).second) CheckLine(data, lsfbase, file, position, where);
    }
    return static_cast<std::size_t>(records);
}

// The third file, when there is one: whole records sorted like pldef's (a key
// may repeat), each key also in pldef, each position the start of a sound line
// of lsfbase, never pldef's own line for the key nor one already given for it.
// Returns its record count, or nothing when it is missing.
std::optional<std::size_t> CheckOthers(const std::string& dir) {
    const std::string pldef = engine::FileInDirectory(dir, engine::kIndexFileName);
    const std::string lsfbase = engine::FileInDirectory(dir, engine::kDataFileName);
    const std::string ploutros = engine::FileInDirectory(dir, engine::kOthersFileName);
    engine::PositionedFile othersBytes, data;
    // Only Missing means there is no third file; a Failed open goes on to OpenOrFault, which opens
    // again and reports it.
    if (othersBytes.Open(ploutros) == engine::PositionedFile::OpenResult::Missing) {
        return std::nullopt;
    }
    OpenOrFault(othersBytes, ploutros);
    OpenOrFault(data, lsfbase);
    if (const auto rest = othersBytes.Size() % engine::IndexRecord::kSize; rest != 0) {
        throw Fault(ploutros + ": " + std::to_string(othersBytes.Size()) +
                    " bytes, não é múltiplo de 30 (fragmento de " + std::to_string(rest) +
                    " bytes no fim)");
    }
    const engine::IndexFile index(pldef);
    const engine::IndexFile others(ploutros);
    const engine::DataFile file(lsfbase);
    std::optional<std::string> previous;
    // The lines already named for the current key, pldef's first.
    std::vector<std::pair<std::int64_t, std::string>> named;
    std::set<std::int64_t> checkedLines;
    const auto records = static_cast<std::int64_t>(others.RecordCount());
    for (std::int64_t r = 1; r <= records; ++r) {
        const std::string where = ploutros + ": registro " + std::to_string(r);
        const engine::IndexRecord record = others.ReadIndexRecord(r);
        const auto verb = engine::RecordVerb(record.view());
        if (!verb) throw Fault(where + ": não tem \"*\"");
        if (verb->empty()) throw Fault(where + ": chave vazia");
        if (engine::SearchKey(*verb) != *verb) {
            throw Fault(where + ": \"" + *verb +
                        "\" não está em minúsculas ou passa de 21 caracteres");
        }
        // Strict > here: unlike the index, a key may repeat, each repeat naming another line for
        // it.
        if (previous && *previous > *verb) {
            throw Fault(where + ": \"" + *verb + "\" vem depois de \"" + *previous +
                        "\" do registro anterior");
        }
        if (!previous || *previous != *verb) {
            const auto own = engine::SearchIndex(index, *verb);
            if (!own) throw Fault(where + ": a chave \"" + *verb + "\" não está em " + pldef);
            named.assign({{*engine::RecordPosition(own->record.view()),
                           "a linha do registro " + std::to_string(own->number) + " de " + pldef}});
        }
        previous = *verb;
        const std::int64_t position = *engine::RecordPosition(record.view());
        if (position < 1 || static_cast<std::uint64_t>(position) > data.Size()) {
            throw Fault(where + ": posição " + std::to_string(position) + " fora de " + lsfbase +
                        " (1 a " + std::to_string(data.Size()) + ")");
        }
        for (const auto& [line, whose] : named) {
            if (line == position) {
                throw Fault(where + ": a posição " + std::to_string(position) + " é " + whose +
                            ", não a de outro verbo");
            }
        }
        // Named by this file's record number, so a later repeat reports which record gave the line
        // first.
        named.emplace_back(position, "a linha do registro " + std::to_string(r));
        // checkedLines spans all keys, so a line shared by different keys is still read only once.
        if (checkedLines.insert(position).second) CheckLine(data, lsfbase, file, position, where);
    }
    return static_cast<std::size_t>(records);
}

}  // namespace

// Check runs first: CheckOthers opens pldef again and searches it, which needs an index already
// found sound.
int CheckCommand(const std::string& dir, std::ostream& out, std::ostream& err) {
    try {
        const std::size_t records = Check(dir);
        const std::optional<std::size_t> others = CheckOthers(dir);
        out << "ok: " << records << " registros";
        // The count for the third file is printed only when that file exists.
        if (others) out << ", " << *others << " em " << engine::kOthersFileName;
        out << '\n';
        return 0;
    } catch (const std::runtime_error& e) {
        err << "lusaflex-dict: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace lusaflex::tools
