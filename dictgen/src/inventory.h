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

// Throws std::runtime_error naming the file and line on a malformed affix rule.
std::set<std::string> ReadHunspellVerbs(const std::string& dicPath, const std::string& affPath);

std::set<std::string> BuildInventory(const std::string& dicPath, const std::string& affPath,
                                     const InventoryLists& lists);

}  // namespace lusaflex::dictgen
