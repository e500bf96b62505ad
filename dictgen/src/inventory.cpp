/*
 * Builds the verb inventory from a hunspell .dic/.aff pair and two local lists. ReadPrefixRules
 * turns the .aff's PFX rules into per-flag position conditions. ReadHunspellVerbs keeps each .dic
 * entry that carries a conjugation flag and looks like an infinitive, then adds the words that
 * entry's prefix flags form. LoadInventoryData reads inventory.txt and then spurious.txt into one
 * InventoryLists, and BuildInventory applies those additions and exclusions to the hunspell verbs,
 * keeping the optional prefix-only set in step.
 */
#include "inventory.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "data_file.h"
#include "text_utf8.h"

namespace lusaflex::dictgen {
namespace {

// The .aff gives the conjugation rules lower-case flags; these are the ones
// that conjugate a verb (the others add participle inflections, -dor
// adjectives and enclitic forms to entries that already carry one of these).
const std::u32string kVerbFlags = U"acdefghituw";

// One PFX line: strip is taken off the front of the word and add is put in its place; condition[i]
// tests the word's i-th code point, an empty class standing for any character, and negated[i]
// flips that test.
struct PrefixRule {
    std::string strip;
    std::string add;
    std::vector<std::u32string> condition;  // one character class per position
    std::vector<bool> negated;
};

// A word shorter than the condition never matches. A position fails when membership equals its
// negation flag, so a plain class needs the character and a [^...] class needs its absence.
bool Matches(const PrefixRule& rule, const std::u32string& word) {
    if (word.size() < rule.condition.size()) return false;
    for (std::size_t i = 0; i < rule.condition.size(); ++i) {
        if (rule.condition[i].empty()) continue;  // "."
        bool in = rule.condition[i].find(word[i]) != std::u32string::npos;
        if (in == rule.negated[i]) return false;
    }
    return true;
}

// Appends one class per position of cond to the rule taken by value and returns it: "[^h]." gives
// condition {"h", {}} with negated {true, false}, and a lone character becomes a one-character
// class.
PrefixRule ParseCondition(PrefixRule rule, const std::u32string& cond, const std::string& where) {
    for (std::size_t i = 0; i < cond.size(); ++i) {
        if (cond[i] == U'.') {
            rule.condition.push_back({});
            rule.negated.push_back(false);
        } else if (cond[i] == U'[') {
            auto close = cond.find(U']', i);
            if (close == std::u32string::npos)
                throw std::runtime_error(where + ": condição sem ']'");
            bool neg = cond[i + 1] == U'^';
            // The class text starts after '[' and the optional '^' and stops before ']'.
            rule.condition.push_back(cond.substr(i + 1 + neg, close - i - 1 - neg));
            rule.negated.push_back(neg);
            i = close;
        } else {
            rule.condition.push_back(std::u32string(1, cond[i]));
            rule.negated.push_back(false);
        }
    }
    return rule;
}

std::map<char32_t, std::vector<PrefixRule>> ReadPrefixRules(const std::string& affPath) {
    std::ifstream in(affPath, std::ios::binary);
    if (!in) throw std::runtime_error(affPath + ": não foi possível abrir o arquivo");
    std::map<char32_t, std::vector<PrefixRule>> rules;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Only PFX lines matter; suffix rules and every other directive are skipped.
        if (line.rfind("PFX", 0) != 0) continue;
        std::istringstream words(line);
        std::string tag, flag, strip, add, cond;
        words >> tag >> flag >> strip >> add >> cond;
        // A group header has the cross-product Y or N in the third column, where a rule has its
        // strip text.
        if (strip == "Y" || strip == "N") continue;  // the rule group's header
        std::string where = affPath + ":" + std::to_string(number);
        auto flag32 = ToU32(flag);
        // The flag must be one code point, because each entry's flags are read one code point at a
        // time.
        if (flag32.size() != 1 || add.empty() || cond.empty())
            throw std::runtime_error(where + ": regra PFX malformada");
        PrefixRule rule;
        // "0" in the strip column means nothing is stripped, and the add column loses anything
        // from '/' on (its continuation flags).
        rule.strip = strip == "0" ? "" : strip;
        rule.add = add.substr(0, add.find('/'));
        // Groups sharing a flag merge into one list.
        rules[flag32[0]].push_back(ParseCondition(rule, ToU32(cond), where));
    }
    return rules;
}

// Rejects words with ASCII capitals, Latin-1 capitals (À to Þ, leaving out ×), digits or dots, so
// names and abbreviations drop out; the rest must end in ar, er, ir, or or ôr, so "pôr" passes and
// "Abrir" does not.
bool LooksLikeInfinitive(const std::string& word) {
    for (char32_t c : ToU32(word)) {
        bool upperLatin1 = c >= 0xC0 && c <= 0xDE && c != 0xD7;
        if ((c >= 'A' && c <= 'Z') || upperLatin1 || (c >= '0' && c <= '9') || c == '.')
            return false;
    }
    return EndsWith(word, "ar") || EndsWith(word, "er") || EndsWith(word, "ir") ||
           EndsWith(word, "or") || EndsWith(word, "ôr");
}

}  // namespace

// Only top-level fields are allowed, and repeated acrescentar or excluir fields merge into the
// same sets.
InventoryLists LoadInventoryLists(const std::string& path) {
    DataFile file = ReadDataFile(path);
    InventoryLists lists;
    if (file.blocks.size() > 1) file.Fail(file.blocks[1].line, "inventory.txt não tem blocos");
    for (const auto& field : file.blocks[0].fields) {
        if (field.key == "acrescentar")
            lists.additions.insert(field.values.begin(), field.values.end());
        else if (field.key == "excluir")
            lists.exclusions.insert(field.values.begin(), field.values.end());
        else
            file.Fail(field.line, "campo desconhecido: " + field.key);
    }
    return lists;
}

void AddSpuriousVerbs(const std::string& path, InventoryLists& lists) {
    DataFile file = ReadDataFile(path);
    if (file.blocks.size() > 1) file.Fail(file.blocks[1].line, "spurious.txt não tem blocos");
    for (const auto& field : file.blocks[0].fields) {
        // The values hold the evidence, which must not be empty but is not kept.
        if (field.key != "espurio" || field.params.size() != 1 || field.values.empty())
            file.Fail(field.line, "esperado \"espurio VERBO: evidência\"");
        // A verb already excluded by inventory.txt or by an earlier spurious line is an error, so
        // each spurious verb is listed once.
        if (!lists.exclusions.insert(field.params[0]).second)
            file.Fail(field.line, "verbo já excluído: " + field.params[0]);
    }
}

InventoryLists LoadInventoryData(const std::string& dataDir) {
    // inventory.txt is read first so the duplicate check in AddSpuriousVerbs also covers its
    // exclusions.
    InventoryLists lists = LoadInventoryLists(dataDir + "/inventory.txt");
    AddSpuriousVerbs(dataDir + "/spurious.txt", lists);
    return lists;
}

std::set<std::string> ReadHunspellVerbs(const std::string& dicPath, const std::string& affPath,
                                        std::set<std::string>* prefixOnly) {
    auto prefixes = ReadPrefixRules(affPath);
    std::ifstream in(dicPath, std::ios::binary);
    if (!in) throw std::runtime_error(dicPath + ": não foi possível abrir o arquivo");
    std::set<std::string> verbs, formed;
    std::string line;
    // The .dic's first line is the entry count, not an entry.
    std::getline(in, line);  // word count
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto slash = line.find('/');
        // An entry with no '/' has no flags and so cannot be a verb.
        if (slash == std::string::npos) continue;
        std::string word = line.substr(0, slash);
        std::u32string flags = ToU32(line.substr(slash + 1));
        if (flags.find_first_of(kVerbFlags) == std::u32string::npos || !LooksLikeInfinitive(word))
            continue;
        verbs.insert(word);
        auto word32 = ToU32(word);
        // Each of the entry's flags is looked up among the prefix rules; a rule with empty strip
        // and add "re" turns "fazer" into "refazer". Formed words are not tested by
        // LooksLikeInfinitive.
        for (char32_t flag : flags) {
            auto it = prefixes.find(flag);
            if (it == prefixes.end()) continue;
            for (const auto& rule : it->second) {
                // The condition is tested on code points, while strip is compared byte by byte on
                // the UTF-8 text.
                if (!Matches(rule, word32) || !word.starts_with(rule.strip)) continue;
                formed.insert(rule.add + word.substr(rule.strip.size()));
            }
        }
    }
    // Formed words join only after the whole file is read, so a word that also has its own entry
    // anywhere, even later, is not counted as prefix-only.
    for (const auto& verb : formed)
        if (verbs.insert(verb).second && prefixOnly) prefixOnly->insert(verb);
    return verbs;
}

std::set<std::string> BuildInventory(const std::string& dicPath, const std::string& affPath,
                                     const InventoryLists& lists,
                                     std::set<std::string>* prefixOnly) {
    auto verbs = ReadHunspellVerbs(dicPath, affPath, prefixOnly);
    // Additions go in before exclusions are erased, so a word in both lists ends up excluded.
    verbs.insert(lists.additions.begin(), lists.additions.end());
    for (const auto& v : lists.exclusions) verbs.erase(v);
    // Added words are vouched for by our own list and excluded ones are gone, so neither stays
    // prefix-only.
    if (prefixOnly) {
        for (const auto& v : lists.additions) prefixOnly->erase(v);
        for (const auto& v : lists.exclusions) prefixOnly->erase(v);
    }
    return verbs;
}

}  // namespace lusaflex::dictgen
