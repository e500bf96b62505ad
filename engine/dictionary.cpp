/*
 * Owns the dictionary's three files and opens them from one directory. OpenIndex and OpenOthers
 * first drop the file they hold, while OpenData keeps its old file if the new one fails to open.
 * OpenDictionary tries each file on its own and returns the failures of the index and data file
 * with their messages; a failure of the third file shows only through othersUnreadable().
 */
#include "engine/dictionary.h"

#include <stdexcept>

#include "engine/data_file.h"
#include "engine/file_names.h"
#include "engine/index_file.h"

namespace lusaflex::engine {

Dictionary::Dictionary() = default;
Dictionary::~Dictionary() = default;

void Dictionary::OpenIndex(const std::string& path) {
    index_.reset();
    // The flag is set before the constructor runs and cleared only after it returns, so a throw
    // leaves index_ null and indexUnreadable() true. OpenOthers sets its own flag in the same
    // order.
    indexUnreadable_ = true;
    index_ = std::make_unique<IndexFile>(path);
    indexUnreadable_ = false;
}

void Dictionary::OpenData(const std::string& path) { data_ = std::make_unique<DataFile>(path); }

void Dictionary::OpenOthers(const std::string& path) {
    others_.reset();
    othersUnreadable_ = true;
    others_ = std::make_unique<IndexFile>(path);
    othersUnreadable_ = false;
}

IndexFile* Dictionary::index() { return index_.get(); }

DataFile* Dictionary::data() { return data_.get(); }

IndexFile* Dictionary::others() { return others_.get(); }

std::vector<OpenFailure> OpenDictionary(Dictionary& dictionary, std::string_view dir) {
    std::vector<OpenFailure> failures;
    const auto open = [&](std::string_view file, void (Dictionary::*how)(const std::string&)) {
        try {
            (dictionary.*how)(FileInDirectory(dir, file));
        } catch (const std::runtime_error& e) {
            failures.push_back({file, e.what()});
        }
    };
    open(kIndexFileName, &Dictionary::OpenIndex);
    open(kDataFileName, &Dictionary::OpenData);
    try {
        dictionary.OpenOthers(FileInDirectory(dir, kOthersFileName));
    } catch (const std::runtime_error&) {
        // Reported by the lookup of a word that has other verbs.
    }
    return failures;
}

}  // namespace lusaflex::engine
