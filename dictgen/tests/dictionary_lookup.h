#pragma once
// Reads a written dictionary back through the engine: which verb's line a
// word's index record leads to.
#include <optional>
#include <string>

namespace lusaflex::dictgen {

// The first token (the verb) of the line the index gives for word, or nothing.
std::optional<std::string> VerbShownFor(const std::string& dir, const std::string& word);

}  // namespace lusaflex::dictgen
