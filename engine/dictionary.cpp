#include "engine/dictionary.h"

#include "engine/data_file.h"
#include "engine/index_file.h"

namespace lusaflex::engine {

Dictionary::Dictionary() = default;
Dictionary::~Dictionary() = default;

void Dictionary::OpenIndex(const std::string& path) {
    index_.reset();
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

}  // namespace lusaflex::engine
