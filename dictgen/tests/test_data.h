#pragma once
// The real data tables and hunspell files the tests run against.
#include <string>

#include "conjugator.h"

namespace lusaflex::dictgen {

inline std::string DataDir() { return LUSAFLEX_DICTGEN_DATA_DIR; }
inline std::string HunspellDic() { return LUSAFLEX_HUNSPELL_DIC_PATH; }
inline std::string HunspellAff() { return LUSAFLEX_HUNSPELL_AFF_PATH; }

// Loaded once; the tables are read-only.
inline const Conjugator& TestConjugator() {
    static const Conjugator conjugator(LoadParadigms(DataDir()));
    return conjugator;
}

}  // namespace lusaflex::dictgen
