#pragma once
// A small dictionary whose words stand in every kind of place: a regular
// verb in full, irregular tenses, a defective verb, participle variants,
// Portugal's and older spellings and clitic stems as keys, a form of two verbs.
#include <vector>

#include "engine/dictionary_writer.h"

namespace lusaflex::engine::testing {

std::vector<PlainEntry> FormPlacesEntries();

}  // namespace lusaflex::engine::testing
