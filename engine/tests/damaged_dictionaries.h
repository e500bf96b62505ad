#pragma once
// Damaged dictionary pairs, each made from one healthy pair (amar, beber and
// partir at records 1 to 3) by one fault. Shared by the engine's lookup tests
// and the command-line tool's check tests.
#include <span>
#include <string>
#include <string_view>

#include "engine/tests/temp_dir.h"

namespace lusaflex::engine::testing {

inline constexpr std::string_view kAmarLine = "amar xmi xp amo amas ama";
inline constexpr std::string_view kBeberLine = "beber xmi xp bebo bebes bebe";
inline constexpr std::string_view kPartirLine = "partir xmi xp parto partes parte";
// 1-based positions of the three lines in the healthy lsfbase.
inline constexpr std::int64_t kAmarAt = 1, kBeberAt = 27, kPartirAt = 57;

// Writes the healthy pldef and lsfbase into dir.
void WriteHealthyDictionary(const TempDir& dir);

struct DictionaryFault {
    std::string_view name;
    // Writes the damaged pair into dir; a file it leaves out is missing.
    void (*make)(const TempDir& dir);
};

std::span<const DictionaryFault> DictionaryFaults();

// The healthy pair with a third file: amar, beber and partir all claim the
// key "ama", which pldef gives to amar; ploutros holds its two other verbs,
// beber (record 1) and partir (record 2).
void WriteHealthyDictionaryWithOthers(const TempDir& dir);
// Damaged third files, each made from that healthy set by one fault.
std::span<const DictionaryFault> OthersFaults();
const DictionaryFault& FindOthersFault(std::string_view name);
// Why the unreadable-files fault cannot be made on this system, or empty.
std::string WhyFilesCannotBeMadeUnreadable();
const DictionaryFault& FindFault(std::string_view name);

}  // namespace lusaflex::engine::testing
