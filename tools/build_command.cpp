/*
 * Builds a dictionary folder from a source text file: reads the file, creates the target folder,
 * parses the source into numbered lines and hands their entries to the engine's writer. Lines the
 * writer refuses are reported on err by source path and line number, then a summary goes to out.
 * Exit status is 2 when the source cannot be read, the folder cannot be made or the write throws,
 * 1 when some lines were refused, and 0 otherwise.
 */
#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "engine/dictionary_writer.h"
#include "tools/commands.h"
#include "tools/source_file.h"

namespace lusaflex::tools {

int BuildCommand(const std::string& source, const std::string& dir, std::ostream& out,
                 std::ostream& err) {
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        err << "lusaflex-dict: " << source << ": não foi possível ler\n";
        return 2;
    }
    // A new user names the folder the dictionary is to live in; it need not exist yet.
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir, error)) {
        err << "lusaflex-dict: " << dir << ": não foi possível criar a pasta\n";
        return 2;
    }
    const SourceFile parsed = ParseSource(in);
    std::vector<engine::PlainEntry> entries;
    entries.reserve(parsed.lines.size());
    // Entries keep the order of parsed.lines, so refused.entry indexes both and leads back to the
    // source line number.
    for (const SourceLine& line : parsed.lines) entries.push_back(line.entry);
    engine::WriteReport report;
    try {
        report = engine::WriteDictionary(entries, dir);
    } catch (const std::runtime_error& e) {
        err << "lusaflex-dict: " << e.what() << '\n';
        return 2;
    }
    for (const engine::RefusedLine& refused : report.refused) {
        err << source << ':' << parsed.lines[refused.entry].number << ": " << refused.verb << ": "
            << refused.reason << '\n';
    }
    out << report.lines << " linhas, " << report.records << " registros";
    if (report.others > 0) out << ", " << report.others << " registros em ploutros";
    if (!report.refused.empty()) out << ", " << report.refused.size() << " linhas recusadas";
    out << '\n';
    return report.refused.empty() ? 0 : 1;
}

}  // namespace lusaflex::tools
