/*
 * Builds damaged dictionary directories for the tests. Each fault first writes the healthy
 * three-verb dictionary through WriteDictionary. It then overwrites, cuts, removes, swaps for a
 * directory, strips permissions from, or zero-fills pldef, lsfbase or ploutros. Faults are found
 * by name in two constant tables, one for the pair and one for the third file. The healthy writers
 * throw when the writer's report differs from what the edits assume. Edits work on fixed byte
 * offsets within 30-byte records and never parse them.
 */
#include "engine/tests/damaged_dictionaries.h"

#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/dictionary_writer.h"

namespace lusaflex::engine::testing {
namespace {

// Both pldef and ploutros records take 30 bytes: the key, a '*' at offset 21, and the 8-character
// position at 22 to 29.
constexpr std::size_t kRecord = 30;
// 2^31 bytes, one more than the largest signed 32-bit value.
constexpr std::uint64_t kTwoGigabytes = std::uint64_t{1} << 31;

// Rewrites the whole healthy dictionary first, so a fault can start from fresh bytes each time.
std::string Healthy(const TempDir& dir, std::string_view file) {
    WriteHealthyDictionary(dir);
    return dir.Read(file);
}

// Replaces the 8-character position field of record `number` (from 1).
std::string WithPosition(std::string pldef, std::size_t number, std::string_view field) {
    std::string padded(field);
    padded.resize(8, ' ');
    // Record 2 starts at byte 30, so its field is bytes 52 to 59; a field under 8 characters is
    // padded with blanks to fill them all.
    pldef.replace((number - 1) * kRecord + 22, 8, padded);
    return pldef;
}

std::string RecordBytes(const std::string& pldef, std::size_t number) {
    // Record 3 is bytes 60 to 89.
    return pldef.substr((number - 1) * kRecord, kRecord);
}

// Only pldef is replaced; lsfbase stays healthy.
void WithIndex(const TempDir& dir, const std::string& pldef) {
    WriteHealthyDictionary(dir);
    dir.Write("pldef", pldef);
}

void Sparse(const TempDir& dir, std::string_view name, std::uint64_t size) {
    // Growing the file adds zero bytes; cutting it drops the end.
    std::filesystem::resize_file(dir.path() / name, size);
}

void ReplaceByDirectory(const TempDir& dir, std::string_view name) {
    // A directory under the file's name makes it exist but not be a regular file.
    std::filesystem::remove(dir.path() / name);
    std::filesystem::create_directory(dir.path() / name);
}

// Each captureless lambda converts to the make function pointer; the names must match the lookup
// test's rows.
constexpr DictionaryFault kFaults[] = {
    {"empty-index", [](const TempDir& d) { WithIndex(d, ""); }},
    {"index-shorter-than-a-record",
     [](const TempDir& d) { WithIndex(d, Healthy(d, "pldef").substr(0, 29)); }},
    {"trailing-fragment",
     [](const TempDir& d) { WithIndex(d, Healthy(d, "pldef") + "zunir  *0001"); }},
    {"record-without-star",
     [](const TempDir& d) {
         std::string pldef = Healthy(d, "pldef");
         // kRecord + 21 is record 2's '*'.
         pldef[kRecord + 21] = ' ';
         WithIndex(d, pldef);
     }},
    {"position-without-digits",
     [](const TempDir& d) { WithIndex(d, WithPosition(Healthy(d, "pldef"), 2, "abcdefgh")); }},
    {"position-zero",
     [](const TempDir& d) { WithIndex(d, WithPosition(Healthy(d, "pldef"), 2, "00000000")); }},
    {"position-negative",
     [](const TempDir& d) { WithIndex(d, WithPosition(Healthy(d, "pldef"), 2, "-0000027")); }},
    {"position-beyond-lsfbase",
     [](const TempDir& d) { WithIndex(d, WithPosition(Healthy(d, "pldef"), 2, "00000091")); }},
    {"position-mid-line",
     [](const TempDir& d) { WithIndex(d, WithPosition(Healthy(d, "pldef"), 2, "00000033")); }},
    {"data-without-final-cr",
     [](const TempDir& d) {
         const std::string lsfbase = Healthy(d, "lsfbase");
         // Drops the final two bytes, those after partir's line, the last of the 90-byte lsfbase.
         d.Write("lsfbase", lsfbase.substr(0, lsfbase.size() - 2));
     }},
    {"data-with-nul-and-eof-bytes",
     [](const TempDir& d) {
         // The first two stored bytes of amar's line: the last two letters of its plain line.
         std::string lsfbase = Healthy(d, "lsfbase");
         lsfbase[0] = '\x00';
         lsfbase[1] = '\x1A';
         d.Write("lsfbase", lsfbase);
     }},
    {"unsorted-index",
     [](const TempDir& d) {
         const std::string pldef = Healthy(d, "pldef");
         // Order 3, 1, 2 puts partir's record first, out of sort order.
         WithIndex(d, RecordBytes(pldef, 3) + RecordBytes(pldef, 1) + RecordBytes(pldef, 2));
     }},
    {"duplicate-keys",
     [](const TempDir& d) {
         const std::string pldef = Healthy(d, "pldef");
         // A second "amar" that leads to beber's line.
         WithIndex(d, RecordBytes(pldef, 1) + RecordBytes(WithPosition(pldef, 1, "00000027"), 1) +
                          RecordBytes(pldef, 2));
     }},
    {"missing-lsfbase",
     [](const TempDir& d) {
         WriteHealthyDictionary(d);
         std::filesystem::remove(d.path() / "lsfbase");
     }},
    {"missing-pldef",
     [](const TempDir& d) {
         WriteHealthyDictionary(d);
         std::filesystem::remove(d.path() / "pldef");
     }},
    {"pldef-is-a-directory",
     [](const TempDir& d) {
         WriteHealthyDictionary(d);
         ReplaceByDirectory(d, "pldef");
     }},
    {"lsfbase-is-a-directory",
     [](const TempDir& d) {
         WriteHealthyDictionary(d);
         ReplaceByDirectory(d, "lsfbase");
     }},
    {"unreadable-files",
     [](const TempDir& d) {
         // Mode 0 clears every permission bit; WhyFilesCannotBeMadeUnreadable says where that
         // still leaves the files readable.
         WriteHealthyDictionary(d);
         ::chmod(d.File("pldef").c_str(), 0);
         ::chmod(d.File("lsfbase").c_str(), 0);
     }},
    {"sparse-2gb-lsfbase",
     [](const TempDir& d) {
         // beber's record points into the hole: zeros, and no CR for far more than a line.
         WithIndex(d, WithPosition(Healthy(d, "pldef"), 2, "99999990"));
         // The file grows to 2^31 + 7 bytes, so position 99999990 lands among zeros beyond the 90
         // healthy bytes.
         Sparse(d, "lsfbase", kTwoGigabytes + 7);
     }},
    {"sparse-2gb-pldef",
     [](const TempDir& d) {
         // Zeros throughout: no record has a "*".
         WriteHealthyDictionary(d);
         // Cutting to zero first drops the healthy records, so all 2^31 bytes are zeros.
         Sparse(d, "pldef", 0);
         Sparse(d, "pldef", kTwoGigabytes);
     }},
};

// Like Healthy, but writes the three-file set and returns ploutros.
std::string HealthyOthers(const TempDir& dir) {
    WriteHealthyDictionaryWithOthers(dir);
    return dir.Read("ploutros");
}

// Only ploutros is replaced; pldef and lsfbase stay healthy.
void WithOthers(const TempDir& dir, const std::string& ploutros) {
    WriteHealthyDictionaryWithOthers(dir);
    dir.Write("ploutros", ploutros);
}

constexpr DictionaryFault kOthersFaults[] = {
    {"others-trailing-fragment",
     [](const TempDir& d) { WithOthers(d, HealthyOthers(d) + "zunir *0001"); }},
    {"others-record-without-star",
     [](const TempDir& d) {
         std::string ploutros = HealthyOthers(d);
         // Offset 21 is record 1's '*', as ploutros uses the same layout.
         ploutros[21] = ' ';
         WithOthers(d, ploutros);
     }},
    {"others-position-zero",
     [](const TempDir& d) { WithOthers(d, WithPosition(HealthyOthers(d), 2, "00000000")); }},
    {"others-position-beyond-lsfbase",
     [](const TempDir& d) { WithOthers(d, WithPosition(HealthyOthers(d), 2, "00000091")); }},
    {"others-position-mid-line",
     [](const TempDir& d) { WithOthers(d, WithPosition(HealthyOthers(d), 2, "00000033")); }},
    // amar's own line, which pldef already gives for the key.
    {"others-position-of-the-index-line",
     [](const TempDir& d) { WithOthers(d, WithPosition(HealthyOthers(d), 1, "00000001")); }},
    {"others-line-given-twice",
     [](const TempDir& d) { WithOthers(d, WithPosition(HealthyOthers(d), 2, "00000027")); }},
    {"others-key-not-in-index",
     [](const TempDir& d) {
         const std::string ploutros = HealthyOthers(d);
         std::string stray = RecordBytes(ploutros, 1);
         // Key "ama" becomes "bbb", a key pldef lacks; appended last, the record still sorts after
         // "ama".
         stray.replace(0, 3, "bbb");
         WithOthers(d, ploutros + stray);
     }},
    {"others-unsorted",
     [](const TempDir& d) {
         const std::string ploutros = HealthyOthers(d);
         std::string later = RecordBytes(ploutros, 1);
         // Record 1 gets key "amar" and is placed before record 2's "ama", which sorts before it.
         later.replace(0, 4, "amar");
         WithOthers(d, later + RecordBytes(ploutros, 2));
     }},
    {"others-is-a-directory",
     [](const TempDir& d) {
         WriteHealthyDictionaryWithOthers(d);
         ReplaceByDirectory(d, "ploutros");
     }},
    {"others-sparse-2gb",
     [](const TempDir& d) {
         WriteHealthyDictionaryWithOthers(d);
         // As for pldef: cut to zero, then grown to 2^31 bytes of zeros.
         Sparse(d, "ploutros", 0);
         Sparse(d, "ploutros", kTwoGigabytes);
     }},
};

}  // namespace

void WriteHealthyDictionaryWithOthers(const TempDir& dir) {
    // All three verbs claim "ama"; the check throws unless none is refused and two others are
    // reported.
    const std::vector<PlainEntry> entries = {{std::string(kAmarLine), {"ama"}},
                                             {std::string(kBeberLine), {"ama"}},
                                             {std::string(kPartirLine), {"ama"}}};
    const WriteReport report = WriteDictionary(entries, dir.path().string());
    if (!report.refused.empty() || report.others != 2) {
        throw std::logic_error("the healthy dictionary with others was not written as meant");
    }
}

std::span<const DictionaryFault> OthersFaults() { return kOthersFaults; }

// Linear search by name; an unknown name throws out_of_range.
const DictionaryFault& FindOthersFault(std::string_view name) {
    for (const DictionaryFault& fault : kOthersFaults) {
        if (fault.name == name) return fault;
    }
    throw std::out_of_range("no third-file fault named " + std::string(name));
}

void WriteHealthyDictionary(const TempDir& dir) {
    const std::vector<PlainEntry> entries = {{std::string(kAmarLine), {}},
                                             {std::string(kBeberLine), {}},
                                             {std::string(kPartirLine), {}}};
    if (!WriteDictionary(entries, dir.path().string()).refused.empty()) {
        throw std::logic_error("the healthy dictionary was refused");
    }
}

std::span<const DictionaryFault> DictionaryFaults() { return kFaults; }

std::string WhyFilesCannotBeMadeUnreadable() {
#ifdef _WIN32
    return "Windows has no read permission bit; the directory rows cover this";
#else
    // An effective user id of 0 reads files whatever their mode; the empty string means the fault
    // can be made.
    return ::geteuid() == 0
               ? "root reads files whatever their permissions; the directory rows cover this"
               : "";
#endif
}

// Same lookup over the pair's faults.
const DictionaryFault& FindFault(std::string_view name) {
    for (const DictionaryFault& fault : kFaults) {
        if (fault.name == name) return fault;
    }
    throw std::out_of_range("no dictionary fault named " + std::string(name));
}

}  // namespace lusaflex::engine::testing
