#pragma once
// The reviewed allow-list of the hunspell gate: forms our conjugator gives
// that the pt_BR word list lacks, each with the reason it is right.
#include <map>
#include <set>
#include <string>

namespace lusaflex::dictgen {

struct AllowList {
    std::map<std::string, std::string> reasonOfForm;   // form → reason
    std::map<std::string, std::string> reasonOfVerb;   // every form of the verb
    std::map<std::string, std::string> reasonOfTense;  // tense key → reason
};

// allow.txt: [motivo NOME] blocks with "descricao:", "formas:", "verbos:"
// and "tempos:" fields. Throws DataError with file:line.
AllowList LoadAllowList(const std::string& path);

}  // namespace lusaflex::dictgen
