#pragma once
// The dictionary files held open for the whole run: the index pldef (file 1,
// 30-byte records read by number), the data file lsfbase (file 2) and the
// optional third file ploutros, the other verbs of keys that belong to several
// (records like pldef's, sorted the same way, a key repeated once per other
// verb).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lusaflex::engine {

class IndexFile;
class DataFile;

class Dictionary {
  public:
    Dictionary();
    ~Dictionary();
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    // Opens the index read-only. A missing index is an empty one (every search
    // then ends as not found); throws std::runtime_error naming the file when
    // it exists but cannot be read.
    void OpenIndex(const std::string& path);
    // Opens the data file; throws std::runtime_error naming the file on failure.
    void OpenData(const std::string& path);
    // Opens the third file. A missing one means no key has other verbs; one
    // that exists but cannot be read throws std::runtime_error naming it, and
    // lookups then show their verbs without the others' line.
    void OpenOthers(const std::string& path);

    IndexFile* index();   // nullptr until opened
    DataFile* data();     // nullptr until opened
    IndexFile* others();  // nullptr until opened; empty when missing
    // True after OpenIndex failed: an index that exists but cannot be read is
    // damage to report, not an empty index.
    bool indexUnreadable() const { return indexUnreadable_; }
    // True after OpenOthers failed: a third file that exists but cannot be read.
    bool othersUnreadable() const { return othersUnreadable_; }

  private:
    std::unique_ptr<IndexFile> index_;
    bool indexUnreadable_ = false;
    std::unique_ptr<DataFile> data_;
    std::unique_ptr<IndexFile> others_;
    bool othersUnreadable_ = false;
};

// A file of the dictionary that could not be opened; the message names it.
struct OpenFailure {
    std::string_view file;  // kIndexFileName or kDataFileName
    std::string message;
};

// Opens the dictionary's files in dir (UTF-8), each on its own, so that one
// that fails leaves the others open and the lookups show what it allows.
// Returns the failures of the index and the data file; the third file's
// shows in the lookup of a word with other verbs.
std::vector<OpenFailure> OpenDictionary(Dictionary& dictionary, std::string_view dir);

}  // namespace lusaflex::engine
