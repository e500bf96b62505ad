#pragma once
// A fault in the dictionary files met during a lookup: which file, where in
// it, what is wrong. Shown in the pane, never allowed to end the program.
#include <stdexcept>
#include <string>

namespace lusaflex::engine {

class DictionaryDamage : public std::runtime_error {
  public:
    // file: the file's path; place: e.g. "registro 12" (may be empty);
    // problem: e.g. "não tem \"*\"".
    DictionaryDamage(std::string file, std::string place, std::string problem)
        : std::runtime_error(file + (place.empty() ? "" : ", " + place) + ": " + problem),
          file_(std::move(file)),
          place_(std::move(place)),
          problem_(std::move(problem)) {}

    const std::string& file() const { return file_; }
    const std::string& place() const { return place_; }
    const std::string& problem() const { return problem_; }

  private:
    std::string file_;
    std::string place_;
    std::string problem_;
};

}  // namespace lusaflex::engine
