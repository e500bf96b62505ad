#pragma once
// Line-oriented text tables under dictgen/data: "# comments", "[kind name
// attr=value ...]" block headers and "key params: values" fields.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace lusaflex::dictgen {

// what() reads "file:line: message".
class DataError : public std::runtime_error {
  public:
    DataError(const std::string& file, int line, const std::string& message);
};

struct DataField {
    int line = 0;
    std::string key;
    std::vector<std::string> params;  // words between the key and the colon
    std::vector<std::string> values;
};

struct DataBlock {
    int line = 0;  // 0 for the fields before the first header
    std::string kind;
    std::string name;
    std::map<std::string, std::string> attrs;  // a bare attribute maps to ""
    std::vector<DataField> fields;
};

struct DataFile {
    std::string path;
    std::vector<DataBlock> blocks;  // blocks[0] holds the fields before any header
    [[noreturn]] void Fail(int line, const std::string& message) const;
};

DataFile ParseDataText(const std::string& path, const std::string& text);
DataFile ReadDataFile(const std::string& path);  // throws DataError naming the file

}  // namespace lusaflex::dictgen
