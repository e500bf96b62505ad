#include "engine/data_file.h"

#include <cstring>
#include <stdexcept>

#include "engine/dictionary_damage.h"

namespace lusaflex::engine {
namespace {

// A whole conjugation line fits in one read.
constexpr std::size_t kChunk = 4096;

}  // namespace

DataFile::DataFile(std::string path) : path_(std::move(path)) {
    if (file_.Open(path_) != PositionedFile::OpenResult::Opened) {
        throw std::runtime_error(path_ + ": não foi possível abrir o arquivo de dados");
    }
}

std::string DataFile::ReadDataLine(std::int64_t position) const {
    const auto place = [position] { return "posição " + std::to_string(position); };
    if (position < 1 || static_cast<std::uint64_t>(position) > file_.Size()) {
        throw DictionaryDamage(path_, place(),
                               "fora do arquivo (1 a " + std::to_string(file_.Size()) + ")");
    }
    std::string line;
    char chunk[kChunk];
    // A line starts the file or follows a LF. The first read takes that byte
    // too, so checking the position costs no extra read; a position inside a
    // line would otherwise show the tail of another verb as a conjugation.
    bool first = true;
    for (auto offset = static_cast<std::uint64_t>(position > 1 ? position - 2 : 0);;
         offset += kChunk) {
        const auto n = file_.ReadAt(offset, chunk, kChunk);
        if (n < 0) throw DictionaryDamage(path_, place(), "erro de leitura");
        const bool endOfFile = static_cast<std::size_t>(n) < kChunk;
        const char* bytes = chunk;
        auto got = static_cast<std::size_t>(n);
        if (first && position > 1) {
            if (got == 0 || chunk[0] != '\n')
                throw DictionaryDamage(path_, place(), "não é o início de uma linha");
            ++bytes;
            --got;
        }
        first = false;
        const void* cr = std::memchr(bytes, 13, got);
        const std::size_t take =
            cr != nullptr ? static_cast<std::size_t>(static_cast<const char*>(cr) - bytes) : got;
        line.append(bytes, take);
        if (cr != nullptr || endOfFile) return line;  // a CR or the end of the file ends it
        if (line.size() > kMaxLine)
            throw DictionaryDamage(path_, place(), "linha sem fim (sem CR)");
    }
}

}  // namespace lusaflex::engine
