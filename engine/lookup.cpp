#include "engine/lookup.h"

#include <filesystem>

#include "engine/data_file.h"
#include "engine/dictionary_damage.h"
#include "engine/index_file.h"
#include "engine/index_search.h"
#include "engine/line_coding.h"
#include "engine/render.h"
#include "engine/token_list.h"
#include "engine/unicode_text.h"
#include "engine/windows1252.h"

namespace lusaflex::engine {
namespace {

constexpr std::int16_t kPaneBands = 45;
constexpr platform::Twips kFirstLineY = 100;

// The part of an entry that can reach the search key, so that a pasted book
// costs what a word costs. Past the leading blanks, 21 characters take at most
// 84 bytes; of the rest only one thing counts: whether a non-blank follows,
// for then blanks inside the first 21 characters stay in the key.
std::string EntryHead(std::string_view text) {
    constexpr std::size_t kHeadBytes = (kMaxVerbChars + 1) * 4;
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    text.remove_prefix(start);
    if (text.size() <= kHeadBytes) return std::string(text);
    std::string head(text.substr(0, kHeadBytes));
    if (text.find_first_not_of(' ', kHeadBytes) != std::string_view::npos) head += 'x';
    return head;
}

// Lines of a report, each one text line plus the gap below the previous one.
void PrintReport(platform::PictureBox& pane, std::initializer_list<std::string_view> lines) {
    bool first = true;
    for (const std::string_view line : lines) {
        if (!first) {
            pane.SetCurrentY(pane.CurrentY() + kLineGap);
            pane.SetCurrentX(kLeftMargin);
        }
        pane.Print(line);
        first = false;
    }
}

void PrintDamage(platform::PictureBox& pane, const DictionaryDamage& damage) {
    const std::string file = std::filesystem::path(damage.file()).filename().string();
    const std::string where =
        damage.place().empty() ? file + ":" : file + ", " + damage.place() + ":";
    PrintReport(pane, {kDamagedReport, where, damage.problem() + "."});
}

TokenList ReadConjugation(const IndexFile& index, DataFile* data, const FoundRecord& found) {
    const std::string place = "registro " + std::to_string(found.number);
    const std::int64_t position = RecordPosition(found.record.view()).value_or(0);
    if (data == nullptr) throw DictionaryDamage("lsfbase", "", "não foi aberto");
    if (position < 1 || static_cast<std::uint64_t>(position) > data->Size()) {
        throw DictionaryDamage(index.path(), place,
                               "posição " + std::to_string(position) + " fora de lsfbase");
    }
    return SplitTokens(Cp1252ToUtf8(DecodeDataLine(data->ReadDataLine(position))));
}

}  // namespace

void LookUpVerb(const platform::TextBox& Text1, platform::PictureBox& Picture2, ShadeState& shade,
                Dictionary& dictionary) {
    const std::string word = NormaliseWord(EntryHead(Text1.Text()));
    if (CharCount(word) < kMinWordChars) return;
    const std::string key = CutToChars(word, kMaxVerbChars);

    Picture2.Cls();
    ShadeBox(Picture2, shade, shade.baseRed, shade.baseGreen, shade.baseBlue, kPaneBands);
    Picture2.SetCurrentX(kLeftMargin);
    Picture2.SetCurrentY(kFirstLineY);

    TokenList tokens;
    try {
        const IndexFile* index = dictionary.index();
        if (dictionary.indexUnreadable()) throw DictionaryDamage("pldef", "", "não foi aberto");
        const auto found = index != nullptr ? SearchIndex(*index, key) : std::nullopt;
        if (!found) {
            PrintReport(Picture2,
                        {"Palavra não encontrada!", "Verifique grafia, plurais ou derivações."});
            return;
        }
        tokens = ReadConjugation(*index, dictionary.data(), *found);
    } catch (const DictionaryDamage& damage) {
        PrintDamage(Picture2, damage);
        return;
    }
    RenderConjugation(tokens, Picture2);
}

}  // namespace lusaflex::engine
