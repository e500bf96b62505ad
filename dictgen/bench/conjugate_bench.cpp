// How long the generator's parts take: one verb of each kind, and the whole
// inventory conjugated into entries. Reports only; never fails a build.
#include <benchmark/benchmark.h>

#include "conjugator.h"
#include "dictionary_build.h"
#include "inventory.h"

namespace lusaflex::dictgen {
namespace {

// The function-local static loads the paradigms once, on first use, so the loading stays out of
// every timed loop; the data path comes from the build.
const Conjugator& BenchConjugator() {
    static const Conjugator conjugator(LoadParadigms(LUSAFLEX_DICTGEN_DATA_DIR));
    return conjugator;
}

// The inventory is built once and shared across iterations of BM_BuildEntries.
const std::set<std::string>& Inventory() {
    static const auto verbs = BuildInventory(LUSAFLEX_HUNSPELL_DIC_PATH, LUSAFLEX_HUNSPELL_AFF_PATH,
                                             LoadInventoryData(LUSAFLEX_DICTGEN_DATA_DIR));
    return verbs;
}

// BENCHMARK_CAPTURE passes the verb as the extra argument, giving one run per kind of verb.
void BM_Conjugate(benchmark::State& state, const char* verb) {
    for (auto _ : state) benchmark::DoNotOptimize(BenchConjugator().Conjugate(verb));
}
BENCHMARK_CAPTURE(BM_Conjugate, regular, "cantar");
BENCHMARK_CAPTURE(BM_Conjugate, alternation, "sentir");
BENCHMARK_CAPTURE(BM_Conjugate, irregular, "fazer");
BENCHMARK_CAPTURE(BM_Conjugate, compound, "satisfazer");

// Reads the Hunspell files again on every iteration, with empty inventory data, so the read itself
// is timed.
void BM_ReadInventory(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            BuildInventory(LUSAFLEX_HUNSPELL_DIC_PATH, LUSAFLEX_HUNSPELL_AFF_PATH, {}));
}
BENCHMARK(BM_ReadInventory)->Unit(benchmark::kMillisecond);

void BM_BuildEntries(benchmark::State& state) {
    const auto& verbs = Inventory();
    for (auto _ : state) benchmark::DoNotOptimize(BuildEntries(BenchConjugator(), verbs));
    // Reports the inventory's size next to the time, for scale.
    state.counters["verbos"] = static_cast<double>(verbs.size());
}
BENCHMARK(BM_BuildEntries)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lusaflex::dictgen
