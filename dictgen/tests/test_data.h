#pragma once
// The real data tables and hunspell files the tests run against.
#include <filesystem>
#include <string>

#include "conjugator.h"

namespace lusaflex::dictgen {

inline std::string DataDir() { return LUSAFLEX_DICTGEN_DATA_DIR; }
inline std::string HunspellDic() { return LUSAFLEX_HUNSPELL_DIC_PATH; }
inline std::string HunspellAff() { return LUSAFLEX_HUNSPELL_AFF_PATH; }
// The tests over the whole inventory skip without hunspell-pt-br.
inline bool HaveHunspell() {
    return std::filesystem::exists(HunspellDic()) && std::filesystem::exists(HunspellAff());
}

// Loaded once; the tables are read-only.
inline const Conjugator& TestConjugator() {
    static const Conjugator conjugator(LoadParadigms(DataDir()));
    return conjugator;
}

}  // namespace lusaflex::dictgen
