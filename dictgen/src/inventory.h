#pragma once
// The verb inventory: the infinitives of hunspell's pt_BR dictionary (entries
// carrying a conjugation flag, and the words its prefix flags form from
// them), plus our own additions and minus our exclusions.
#include <set>
#include <string>

namespace lusaflex::dictgen {

struct InventoryLists {
    std::set<std::string> additions;
    std::set<std::string> exclusions;
};

// inventory.txt: "acrescentar: verbos" and "excluir: verbos".
InventoryLists LoadInventoryLists(const std::string& path);

// spurious.txt: "espurio VERBO: evidência" — verbs of the word list that no
// second source attests and whose forms are other, frequent words; they join
// the exclusions.
void AddSpuriousVerbs(const std::string& path, InventoryLists& lists);

// Both files of the data directory.
InventoryLists LoadInventoryData(const std::string& dataDir);

// Throws std::runtime_error naming the file and line on a malformed affix rule.
// prefixOnly, when given, receives the verbs that only a prefix rule forms
// (no entry of their own), the word list's least certain verbs.
std::set<std::string> ReadHunspellVerbs(const std::string& dicPath, const std::string& affPath,
                                        std::set<std::string>* prefixOnly = nullptr);

std::set<std::string> BuildInventory(const std::string& dicPath, const std::string& affPath,
                                     const InventoryLists& lists,
                                     std::set<std::string>* prefixOnly = nullptr);

}  // namespace lusaflex::dictgen
