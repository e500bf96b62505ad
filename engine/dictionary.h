#pragma once
// The two dictionary files held open for the whole run: the index pldef
// (file 1, 30-byte records read by number) and the data file lsfbase (file 2).
#include <memory>
#include <string>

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

    IndexFile* index();  // nullptr until opened
    DataFile* data();    // nullptr until opened
    // True after OpenIndex failed: an index that exists but cannot be read is
    // damage to report, not an empty index.
    bool indexUnreadable() const { return indexUnreadable_; }

  private:
    std::unique_ptr<IndexFile> index_;
    bool indexUnreadable_ = false;
    std::unique_ptr<DataFile> data_;
};

}  // namespace lusaflex::engine
