#include <ostream>
#include <stdexcept>

#include "engine/data_file.h"
#include "engine/dictionary_damage.h"
#include "engine/file_names.h"
#include "engine/index_file.h"
#include "engine/line_coding.h"
#include "engine/positioned_file.h"
#include "engine/windows1252.h"
#include "tools/commands.h"

namespace lusaflex::tools {
namespace {

// Every record of an index file as "key<TAB>position<TAB>decoded line".
void DumpRecords(const engine::IndexFile& index, const engine::DataFile& data, std::ostream& out) {
    const auto records = static_cast<std::int64_t>(index.RecordCount());
    for (std::int64_t r = 1; r <= records; ++r) {
        const engine::IndexRecord record = index.ReadIndexRecord(r);
        const auto verb = engine::RecordVerb(record.view());
        if (!verb)
            throw engine::DictionaryDamage(index.path(), "registro " + std::to_string(r),
                                           "não tem \"*\"");
        const std::int64_t position = *engine::RecordPosition(record.view());
        const std::string line =
            engine::Cp1252ToUtf8(engine::DecodeDataLine(data.ReadDataLine(position)));
        out << *verb << '\t' << position << '\t' << line << '\n';
    }
}

}  // namespace

int DumpCommand(const std::string& dir, std::ostream& out, std::ostream& err) {
    try {
        const engine::IndexFile index(engine::FileInDirectory(dir, engine::kIndexFileName));
        const engine::DataFile data(engine::FileInDirectory(dir, engine::kDataFileName));
        DumpRecords(index, data, out);
        // The third file, when there is one, after a line that names it: each
        // record is one other verb of its key, in the order the pane names them.
        const std::string ploutros = engine::FileInDirectory(dir, engine::kOthersFileName);
        engine::PositionedFile probe;
        if (probe.Open(ploutros) != engine::PositionedFile::OpenResult::Missing) {
            const engine::IndexFile others(ploutros);
            out << "# " << engine::kOthersFileName << '\n';
            DumpRecords(others, data, out);
        }
    } catch (const std::runtime_error& e) {
        err << "lusaflex-dict: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace lusaflex::tools
