#include "engine/dictionary_writer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/file_names.h"
#include "engine/index_file.h"
#include "engine/index_search.h"
#include "engine/line_coding.h"
#include "engine/lookup.h"
#include "engine/token_list.h"
#include "engine/unicode_text.h"
#include "engine/windows1252.h"

namespace lusaflex::engine {
namespace {

constexpr std::int64_t kMaxPosition = 99'999'999;  // eight digits

std::string Quoted(char32_t cp) {
    std::string s = "'";
    AppendUtf8(s, cp);
    return s + "'";
}

std::string CodePointName(char32_t cp) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}

// Why the text cannot be stored in Windows-1252, or nothing.
std::optional<std::string> EncodingProblem(std::string_view utf8, std::string_view what) {
    const auto cps = DecodeUtf8(utf8);
    if (!cps)
        return what.empty() ? "não é UTF-8 válido" : std::string(what) + " não é UTF-8 válido";
    for (const char32_t cp : *cps) {
        if (!CodePointToCp1252(cp)) {
            return (what.empty() ? "contém" : std::string(what) + " contém") + " o caractere " +
                   Quoted(cp) + " (" + CodePointName(cp) + "), fora do Windows-1252";
        }
    }
    return std::nullopt;
}

// The coded line, or the reason it cannot be stored.
struct Coded {
    std::string stored;
    std::string problem;
};

Coded CodeLine(const std::string& line) {
    if (line.empty() || line.front() == ' ')
        return {{}, "linha sem verbo (vazia ou começa por espaço)"};
    const auto converted = Utf8ToCp1252(line);
    if (!converted) return {{}, *EncodingProblem(line, "")};
    const std::string& plain = *converted;
    for (const char c : plain) {
        if (CodeAlphabet.find(c) != std::string_view::npos) {
            return {{}, "contém o caractere '" + std::string(1, c) + "' do alfabeto de código"};
        }
    }
    if (const auto tokens = CountTokens(plain); tokens > TokenList::kCapacity) {
        return {{},
                "tem " + std::to_string(tokens) + " palavras; o máximo é " +
                    std::to_string(TokenList::kCapacity)};
    }
    Coded coded{EncodePlainLine(plain), {}};
    if (const auto cr = coded.stored.find('\r'); cr != std::string::npos) {
        // Stored byte k is plain character n - k after the reversal.
        const std::size_t at = coded.stored.size() - cr;
        return {{},
                "o caractere " +
                    Quoted(Cp1252ToCodePoint(static_cast<unsigned char>(plain[at - 1]))) +
                    " na posição " + std::to_string(at) + " vira o byte 13 (CR) depois da máscara"};
    }
    return coded;
}

// The record key of an index entry, or the reason it cannot be one.
struct Key {
    std::string utf8;
    std::string stored;  // Windows-1252
    std::string problem;
};

// Whether the character ending (or starting) a key is a letter or a digit:
// ASCII, or Latin-1's letters, which all have the lead byte C3.
bool LetterAtEnd(const std::string& key, bool front) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(key[i]); };
    const auto isAsciiLetterOrDigit = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    if (front) return isAsciiLetterOrDigit(byte(0)) || byte(0) == 0xC3;
    const std::size_t last = key.size() - 1;
    return isAsciiLetterOrDigit(byte(last)) || (last > 0 && byte(last - 1) == 0xC3);
}

// Whether some entry is searched by this key: the key itself, or, for a key
// cut at 21 characters, any longer word that begins with it. A key between
// two letters is its own entry word; only the others need the full rule.
bool Reachable(const std::string& key) {
    if (LetterAtEnd(key, true) && LetterAtEnd(key, false)) return true;
    return EntryWord(key) == key || CutToChars(EntryWord(key + "x"), kMaxVerbChars) == key;
}

Key MakeKey(std::string_view text) {
    Key key{SearchKey(text), {}, {}};
    std::optional<std::string> stored;
    if (key.utf8.empty())
        key.problem = "chave vazia";
    else if (key.utf8.find('*') != std::string::npos)
        key.problem = "a chave '" + key.utf8 + "' contém '*'";
    else if (stored = Utf8ToCp1252(key.utf8); !stored)
        key.problem = *EncodingProblem(key.utf8, "a chave '" + key.utf8 + "'");
    else if (key.utf8.back() == ' ')
        // The record's verb is read back trimmed, the search key is not.
        key.problem = "a chave '" + key.utf8 +
                      "' termina em espaço ao ser cortada em 21 caracteres" +
                      " e nenhuma pesquisa a encontraria";
    else if (!Reachable(key.utf8))
        // A lookup leaves out the punctuation at a word's ends.
        key.problem = "a chave '" + key.utf8 + "' começa ou termina por pontuação" +
                      " e nenhuma pesquisa a encontraria";
    if (key.problem.empty()) key.stored = std::move(*stored);
    return key;
}

// How strongly a line claims a key; a lower rank comes first among its owners.
enum class Claim { OwnVerb = 0, Preferred = 1, Listed = 2 };

struct ClaimedKey {
    std::string utf8;
    std::string stored;
    Claim claim;
};

// The line's own key, its preferred keys, then its extra keys; the first
// problem, if any.
std::string CollectKeys(const std::string& verb, const PlainEntry& entry,
                        std::vector<ClaimedKey>& keys) {
    Key own = MakeKey(verb);
    if (!own.problem.empty()) return own.problem;
    keys.push_back({std::move(own.utf8), std::move(own.stored), Claim::OwnVerb});
    for (const auto& [texts, claim] : {std::pair{&entry.preferredKeys, Claim::Preferred},
                                       std::pair{&entry.extraKeys, Claim::Listed}}) {
        for (const std::string& text : *texts) {
            Key key = MakeKey(text);
            if (!key.problem.empty()) return key.problem;
            keys.push_back({std::move(key.utf8), std::move(key.stored), claim});
        }
    }
    return {};
}

std::string VerbOf(const std::string& line) { return line.substr(0, line.find(' ')); }

void AppendRecord(std::string& file, const std::string& storedKey, std::int64_t position) {
    std::string record = storedKey;
    record.resize(kMaxVerbChars, ' ');
    char digits[16];
    std::snprintf(digits, sizeof digits, "*%08lld", static_cast<long long>(position));
    record += digits;
    file += record;
}

void WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error(path.string() + ": não foi possível gravar");
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error(path.string() + ": não foi possível gravar");
    }
}

}  // namespace

WriteReport WriteDictionary(const std::vector<PlainEntry>& entries, const std::string& dir) {
    WriteReport report;
    std::string data;
    // One claim of a key by a line. Sorted once by key (UTF-8 order is code
    // point order), then line: a map of a million and a half keys cost more.
    struct Owner {
        std::string key;
        std::string stored;
        Claim claim;
        std::size_t entry;  // input order of the line
        std::int64_t position;
    };
    std::vector<Owner> owners;

    for (std::size_t e = 0; e < entries.size(); ++e) {
        const PlainEntry& entry = entries[e];
        const std::string verb = VerbOf(entry.line);
        Coded coded = CodeLine(entry.line);
        std::vector<ClaimedKey> keys;
        std::string problem = coded.problem;
        if (problem.empty()) problem = CollectKeys(verb, entry, keys);
        const auto position = static_cast<std::int64_t>(data.size()) + 1;
        if (problem.empty() && position > kMaxPosition) {
            problem = "a posição " + std::to_string(position) +
                      " em lsfbase precisaria de mais de 8 algarismos";
        }
        if (!problem.empty()) {
            report.refused.push_back({verb, problem, e});
            continue;
        }
        data += coded.stored;
        data += "\r\n";
        ++report.lines;
        for (ClaimedKey& key : keys)
            owners.push_back({std::move(key.utf8), std::move(key.stored), key.claim, e, position});
    }
    std::sort(owners.begin(), owners.end(), [](const Owner& a, const Owner& b) {
        return std::tie(a.key, a.entry, a.claim) < std::tie(b.key, b.entry, b.claim);
    });

    std::string index;
    std::string others;
    index.reserve(owners.size() * IndexRecord::kSize);
    std::vector<const Owner*> group;
    for (std::size_t first = 0; first < owners.size();) {
        std::size_t end = first;
        group.clear();
        for (; end < owners.size() && owners[end].key == owners[first].key; ++end) {
            // A line that claims a key twice owns it once, by its strongest claim.
            if (group.empty() || group.back()->entry != owners[end].entry)
                group.push_back(&owners[end]);
        }
        std::stable_sort(group.begin(), group.end(), [](const Owner* a, const Owner* b) {
            return std::tie(a->claim, a->entry) < std::tie(b->claim, b->entry);
        });
        AppendRecord(index, group.front()->stored, group.front()->position);
        for (std::size_t o = 1; o < group.size(); ++o) {
            AppendRecord(others, group[o]->stored, group[o]->position);
            ++report.others;
        }
        ++report.records;
        first = end;
    }

    const std::filesystem::path folder(dir);
    // No third file of an earlier build may outlive this one, even when a
    // later step fails: it would name lines of another lsfbase.
    const std::filesystem::path othersPath = folder / kOthersFileName;
    std::error_code error;
    std::filesystem::remove(othersPath, error);
    if (error) throw std::runtime_error(othersPath.string() + ": não foi possível remover");
    WriteFileAtomically(folder / kDataFileName, data);
    WriteFileAtomically(folder / kIndexFileName, index);
    if (!others.empty()) WriteFileAtomically(othersPath, others);
    return report;
}

}  // namespace lusaflex::engine
