#include "engine/dictionary_writer.h"

#include <algorithm>
#include <cstdint>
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
    Key key{SearchKey(text), {}};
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
    return key;
}

// How strongly a line claims a key; a lower rank comes first among its owners.
enum class Claim : std::uint8_t { OwnVerb = 0, Preferred = 1, Listed = 2 };

struct ClaimedKey {
    std::string utf8;
    Claim claim;
};

// The line's own key, its preferred keys, then its extra keys; the first
// problem, if any.
std::string CollectKeys(const std::string& verb, const PlainEntry& entry,
                        std::vector<ClaimedKey>& keys) {
    Key own = MakeKey(verb);
    if (!own.problem.empty()) return own.problem;
    keys.push_back({std::move(own.utf8), Claim::OwnVerb});
    for (const auto& [texts, claim] : {std::pair{&entry.preferredKeys, Claim::Preferred},
                                       std::pair{&entry.extraKeys, Claim::Listed}}) {
        for (const std::string& text : *texts) {
            Key key = MakeKey(text);
            if (!key.problem.empty()) return key.problem;
            keys.push_back({std::move(key.utf8), claim});
        }
    }
    return {};
}

std::string VerbOf(const std::string& line) { return line.substr(0, line.find(' ')); }

// The first 8 bytes as one number that orders as the bytes do (a shorter key,
// padded with zeros, first), so sorting compares whole keys only on a tie.
std::uint64_t KeyHead(std::string_view key) {
    std::uint64_t head = 0;
    for (std::size_t k = 0; k < 8; ++k)
        head = (head << 8) | (k < key.size() ? static_cast<unsigned char>(key[k]) : 0u);
    return head;
}

void AppendRecord(std::string& file, std::string_view utf8Key, std::int64_t position) {
    // Every key was checked to convert when its line was taken.
    const std::size_t start = file.size();
    AppendCp1252(file, utf8Key);
    file.resize(start + kMaxVerbChars, ' ');
    char digits[9] = {'*'};
    for (int k = 8; k > 0; --k, position /= 10) digits[k] = static_cast<char>('0' + position % 10);
    file.append(digits, sizeof digits);
}

// A file written whole to a temporary and renamed over the real one, so a
// reader never meets half of it; written as it goes, in blocks.
class AtomicFile {
  public:
    explicit AtomicFile(std::filesystem::path path)
        : path_(std::move(path)), temporary_(std::filesystem::path(path_) += ".tmp") {
        out_.open(temporary_, std::ios::binary | std::ios::trunc);
        if (!out_) Fail();
    }
    ~AtomicFile() {
        if (!committed_) {
            out_.close();
            std::error_code ignored;
            std::filesystem::remove(temporary_, ignored);
        }
    }
    // Appends the bytes; the buffer is written out when it grows past a block.
    void Write(std::string& buffer, bool all = false) {
        constexpr std::size_t kBlock = 1 << 20;
        if (buffer.size() < kBlock && !all) return;
        out_.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        buffer.clear();
        if (!out_) Fail();
    }
    void Commit(std::string& buffer) {
        Write(buffer, true);
        out_.close();
        if (!out_) Fail();
        std::error_code error;
        std::filesystem::rename(temporary_, path_, error);
        if (error) Fail();
        committed_ = true;
    }

  private:
    [[noreturn]] void Fail() {
        out_.close();
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        committed_ = true;  // nothing left to remove
        throw std::runtime_error(Utf8(path_) + ": não foi possível gravar");
    }

    std::filesystem::path path_;
    std::filesystem::path temporary_;
    std::ofstream out_;
    bool committed_ = false;
};

}  // namespace

WriteReport WriteDictionary(const std::vector<PlainEntry>& entries, const std::string& dir) {
    WriteReport report;
    std::string data;
    // One claim of a key by a line, its key kept in one shared text. Sorted
    // once by key (UTF-8 order is code point order), then line: a map of a
    // million and a half keys, or a string per claim, cost far more memory.
    struct Owner {
        std::uint64_t head;    // the key's first 8 bytes, big-endian: most comparisons
        std::uint32_t offset;  // of the key in `keyText`
        std::uint8_t length;
        Claim claim;
        std::uint32_t entry;     // input order of the line
        std::uint32_t position;  // of its line in lsfbase
    };
    // Sized up front: growing by doubling would hold two copies at its peak.
    std::size_t claims = 0, keyBytes = 0, lineBytes = 0;
    for (const PlainEntry& entry : entries) {
        claims += 1 + entry.preferredKeys.size() + entry.extraKeys.size();
        lineBytes += entry.line.size() + 2;
        keyBytes +=
            entry.line.find(' ') == std::string::npos ? entry.line.size() : entry.line.find(' ');
        for (const auto* keys : {&entry.preferredKeys, &entry.extraKeys})
            for (const std::string& key : *keys) keyBytes += key.size();
    }
    data.reserve(lineBytes);
    std::vector<Owner> owners;
    owners.reserve(claims);
    std::string keyText;
    keyText.reserve(keyBytes);
    const auto keyOf = [&](const Owner& owner) {
        return std::string_view(keyText).substr(owner.offset, owner.length);
    };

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
        for (const ClaimedKey& key : keys) {
            owners.push_back({KeyHead(key.utf8), static_cast<std::uint32_t>(keyText.size()),
                              static_cast<std::uint8_t>(key.utf8.size()), key.claim,
                              static_cast<std::uint32_t>(e), static_cast<std::uint32_t>(position)});
            keyText += key.utf8;
        }
    }
    std::sort(owners.begin(), owners.end(), [&](const Owner& a, const Owner& b) {
        if (a.head != b.head) return a.head < b.head;
        const auto keyA = keyOf(a), keyB = keyOf(b);
        return std::tie(keyA, a.entry, a.claim) < std::tie(keyB, b.entry, b.claim);
    });

    const std::filesystem::path folder = PathFromUtf8(dir);
    // No third file of an earlier build may outlive this one, even when a
    // later step fails: it would name lines of another lsfbase.
    const std::filesystem::path othersPath = folder / kOthersFileName;
    std::error_code error;
    std::filesystem::remove(othersPath, error);
    if (error) throw std::runtime_error(Utf8(othersPath) + ": não foi possível remover");
    AtomicFile(folder / kDataFileName).Commit(data);
    data = std::string();

    AtomicFile indexFile(folder / kIndexFileName);
    std::string index;
    std::string others;
    std::vector<const Owner*> group;
    for (std::size_t first = 0; first < owners.size();) {
        std::size_t end = first;
        group.clear();
        const std::string_view key = keyOf(owners[first]);
        for (; end < owners.size() && keyOf(owners[end]) == key; ++end) {
            // A line that claims a key twice owns it once, by its strongest claim.
            if (group.empty() || group.back()->entry != owners[end].entry)
                group.push_back(&owners[end]);
        }
        std::stable_sort(group.begin(), group.end(), [](const Owner* a, const Owner* b) {
            return std::tie(a->claim, a->entry) < std::tie(b->claim, b->entry);
        });
        AppendRecord(index, key, group.front()->position);
        indexFile.Write(index);
        for (std::size_t o = 1; o < group.size(); ++o) {
            AppendRecord(others, key, group[o]->position);
            ++report.others;
        }
        ++report.records;
        first = end;
    }
    indexFile.Commit(index);
    if (!others.empty()) AtomicFile(othersPath).Commit(others);
    return report;
}

}  // namespace lusaflex::engine
