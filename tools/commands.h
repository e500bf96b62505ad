#pragma once
// The commands of lusaflex-dict. Each returns the process exit code and
// writes errors to `err` naming the file and the record or line.
#include <iosfwd>
#include <string>

namespace lusaflex::tools {

// 0 conjugation shown, 1 not found or word too short, 2 damaged dictionary.
int LookupCommand(const std::string& dir, const std::string& word, std::ostream& out,
                  std::ostream& err, bool colour);
// The answer as one JSON object on one line (tools/lookup_json.h); the same
// exit codes, the damage in the object too.
int LookupJsonCommand(const std::string& dir, const std::string& word, std::ostream& out,
                      std::ostream& err);
// Creates dir when it does not exist. 0 all written, 1 some lines refused,
// 2 source unreadable, folder not creatable or files unwritable.
int BuildCommand(const std::string& source, const std::string& dir, std::ostream& out,
                 std::ostream& err);
// 0 every record dumped, 1 a record could not be.
int DumpCommand(const std::string& dir, std::ostream& out, std::ostream& err);
// 0 sound, 1 on the first fault found.
int CheckCommand(const std::string& dir, std::ostream& out, std::ostream& err);

}  // namespace lusaflex::tools
