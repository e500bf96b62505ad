#include "engine/lookup.h"

#include <algorithm>
#include <array>

#include "engine/data_file.h"
#include "engine/file_names.h"
#include "engine/index_file.h"
#include "engine/index_search.h"
#include "engine/line_coding.h"
#include "engine/unicode_text.h"
#include "engine/windows1252.h"

namespace lusaflex::engine {
namespace {

// What may stand around a word in running text, each as its UTF-8 bytes. A
// whole character is matched at an end: UTF-8 lead bytes never continue
// another character, so a match is never the tail of a longer one.
constexpr std::array<std::string_view, 27> kOuterPunctuation = {
    " ", "\"", "'", ",", ".", ";", ":", "!", "?", "(", ")", "[", "]", "{",
    "}", "-",  "«", "»", "‹", "›", "“", "”", "‘", "’", "„", "‚", "…",
};

std::string_view StripOuter(std::string_view text) {
    const auto strip = [&](bool front) {
        for (;;) {
            bool stripped = false;
            for (const std::string_view mark : kOuterPunctuation) {
                if (front ? text.starts_with(mark) : text.ends_with(mark)) {
                    front ? text.remove_prefix(mark.size()) : text.remove_suffix(mark.size());
                    stripped = true;
                    break;
                }
            }
            if (!stripped) return;
        }
    };
    strip(true);
    strip(false);
    return text;
}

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

std::int64_t CheckedPosition(const IndexFile& index, const DataFile* data,
                             const FoundRecord& found) {
    const std::int64_t position = RecordPosition(found.record.view()).value_or(0);
    if (data == nullptr) throw DictionaryDamage(std::string(kDataFileName), "", "não foi aberto");
    if (position < 1 || static_cast<std::uint64_t>(position) > data->Size()) {
        throw DictionaryDamage(index.path(), "registro " + std::to_string(found.number),
                               "posição " + std::to_string(position) + " fora de lsfbase");
    }
    return position;
}

TokenList ReadTokens(const DataFile& data, std::int64_t position) {
    return SplitTokens(Cp1252ToUtf8(DecodeDataLine(data.ReadDataLine(position))));
}

// The other verbs of key, from the third file, after the first one's line at
// firstPosition. Throws DictionaryDamage for any fault: a record that cannot
// be read or has no "*", a position outside lsfbase or not at a line start, a
// line without a verb, a line named twice for the key.
std::vector<TokenList> ReadOtherVerbs(Dictionary& dictionary, std::string_view key,
                                      std::int64_t firstPosition) {
    if (dictionary.othersUnreadable())
        throw DictionaryDamage(std::string(kOthersFileName), "", "não foi aberto");
    const IndexFile* others = dictionary.others();
    std::vector<TokenList> verbs;
    if (others == nullptr) return verbs;
    std::vector<std::int64_t> seen{firstPosition};
    for (const FoundRecord& found : SearchAll(*others, key)) {
        const std::int64_t position = CheckedPosition(*others, dictionary.data(), found);
        if (std::find(seen.begin(), seen.end(), position) != seen.end()) {
            throw DictionaryDamage(
                others->path(), "registro " + std::to_string(found.number),
                "a linha da posição " + std::to_string(position) + " já foi dada para esta chave");
        }
        seen.push_back(position);
        TokenList tokens = ReadTokens(*dictionary.data(), position);
        if (tokens.count == 0 || tokens[1].empty()) {
            throw DictionaryDamage(
                others->path(), "registro " + std::to_string(found.number),
                "a linha da posição " + std::to_string(position) + " não começa por um verbo");
        }
        verbs.push_back(std::move(tokens));
    }
    return verbs;
}

// The key's verbs: pldef's own from its record, then the third file's. A
// fault of the third file leaves the others out and is kept as a warning.
LookupAnswer FoundAnswer(Dictionary& dictionary, std::string_view key, const FoundRecord& found) {
    LookupAnswer answer;
    const std::int64_t position = CheckedPosition(*dictionary.index(), dictionary.data(), found);
    answer.verbs.push_back(ReadTokens(*dictionary.data(), position));
    answer.kind = LookupAnswer::Kind::Found;
    try {
        for (TokenList& other : ReadOtherVerbs(dictionary, key, position))
            answer.verbs.push_back(std::move(other));
    } catch (const DictionaryDamage& damage) {
        answer.verbs.resize(1);
        answer.damage = damage;
    }
    return answer;
}

}  // namespace

std::string EntryWord(std::string_view text) { return NormaliseWord(EntryHead(StripOuter(text))); }

LookupAnswer AnswerLookup(Dictionary& dictionary, std::string_view entry) {
    const std::string word = EntryWord(entry);
    const std::size_t length = CharCount(word);
    LookupAnswer answer;
    answer.word = word;
    if (length == 0) return answer;
    // The keys to try: the word, then its part before the first hyphen.
    std::vector<std::string> keys{CutToChars(word, kMaxVerbChars)};
    if (const auto hyphen = word.find('-'); hyphen != std::string::npos && hyphen > 0)
        keys.push_back(CutToChars(word.substr(0, hyphen), kMaxVerbChars));

    const auto damaged = [&](const DictionaryDamage& damage) {
        answer.kind = LookupAnswer::Kind::Damaged;
        answer.damage = damage;
        return answer;
    };
    const IndexFile* index = dictionary.index();
    std::optional<FoundRecord> found;
    std::string foundKey;
    try {
        if (dictionary.indexUnreadable())
            throw DictionaryDamage(std::string(kIndexFileName), "", "não foi aberto");
        for (const std::string& key : keys) {
            found = index != nullptr ? SearchIndex(*index, key) : std::nullopt;
            if (found) {
                foundKey = key;
                break;
            }
        }
    } catch (const DictionaryDamage& damage) {
        // A single character whose search failed cannot be told a key: it
        // stays ignored, as every other single character.
        if (length < kMinWordChars) return answer;
        return damaged(damage);
    }
    if (!found) {
        if (length >= kMinWordChars) answer.kind = LookupAnswer::Kind::NotFound;
        return answer;
    }
    try {
        LookupAnswer foundAnswer = FoundAnswer(dictionary, foundKey, *found);
        foundAnswer.word = word;
        for (const TokenList& verb : foundAnswer.verbs)
            foundAnswer.places.push_back(FindFormPlaces(verb, word));
        return foundAnswer;
    } catch (const DictionaryDamage& damage) {
        return damaged(damage);
    }
}

}  // namespace lusaflex::engine
