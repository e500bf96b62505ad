#include "engine/token_list.h"

#include <algorithm>

#include "engine/unicode_text.h"

namespace lusaflex::engine {

TokenList SplitTokens(std::string_view plainUtf8) {
    TokenList list;
    std::size_t start = 0;
    // The appended sentinel blank makes the end of the line one more separator.
    while (list.count < TokenList::kCapacity) {
        const auto blank = plainUtf8.find(' ', start);
        const auto end = blank == std::string_view::npos ? plainUtf8.size() : blank;
        list.slots[++list.count] = LowerCase(plainUtf8.substr(start, end - start));
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    return list;
}

std::size_t CountTokens(std::string_view plain) {
    return static_cast<std::size_t>(std::count(plain.begin(), plain.end(), ' ')) + 1;
}

}  // namespace lusaflex::engine
