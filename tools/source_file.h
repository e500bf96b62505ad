#pragma once
// The plain source of a dictionary, UTF-8, one data line per text line:
//
//     amar xmi xp amo amas ...<TAB>amo amas ama
//
// Before the first tab: the plain line exactly as it is to be stored. After
// it, optionally: the extra index keys, separated by blanks or tabs; a key
// written with a leading "!" ("!foi") is a preferred key of the line (its
// claim comes before those of the lines that merely list the key). Empty
// lines and lines starting with "#" are skipped; a CR before the line end is
// dropped.
#include <cstddef>
#include <istream>
#include <vector>

#include "engine/dictionary_writer.h"

namespace lusaflex::tools {

struct SourceLine {
    std::size_t number = 0;  // from 1
    engine::PlainEntry entry;
};

struct SourceFile {
    std::vector<SourceLine> lines;
};

SourceFile ParseSource(std::istream& in);

}  // namespace lusaflex::tools
