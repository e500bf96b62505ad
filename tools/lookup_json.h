#pragma once
// A lookup's answer as one JSON object, for scripts and other programs:
//   {"word": ..., "verb": ..., "others": [...],
//    "matches": [{"verb", "mood", "tense", "person", "form", "spelling"}],
//    "conjugation": {mood: {tense: [forms]}}}
// with "damage": {"file", "place", "problem"} added when the dictionary is
// damaged. Names are the grammar's ("indicativo", "pretérito perfeito");
// the imperative's você and vocês are the persons ele and eles.
#include <string>
#include <string_view>

#include "engine/lookup.h"

namespace lusaflex::tools {

// text as a JSON string with its quotes: quotes, backslashes and control
// characters escaped, other characters as UTF-8 (malformed bytes as U+FFFD).
std::string JsonString(std::string_view text);

// The answer as one line of JSON, without a line end.
std::string LookupJson(const engine::LookupAnswer& answer);

}  // namespace lusaflex::tools
