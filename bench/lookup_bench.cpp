// One lookup, found and not found, on a 16,000- and a 1,000,000-record index,
// against the floor of the same reads; one decode; one layout and its painting. And the new
// paths of a lookup: a form of two verbs (the third file searched, a second
// line read, the other verb named) and a clitic form retried by its stem.
#include <benchmark/benchmark.h>

#include "bench/bench_dictionary.h"
#include "bench/floor_search.h"
#include "engine/data_file.h"
#include "engine/dictionary.h"
#include "engine/index_file.h"
#include "engine/index_search.h"
#include "engine/layout.h"
#include "engine/line_coding.h"
#include "engine/lookup.h"
#include "engine/token_list.h"
#include "engine/windows1252.h"
#include "platform/fake/fake_picture_box.h"
#include "platform/fake/fake_text_box.h"
#include "ui/pane_painter.h"
#include "ui/result_pane.h"

namespace lusaflex::bench {
namespace {

const std::vector<std::string>& Words(const BenchDictionary& d, bool found) {
    return found ? d.keys : d.missing;
}

// The search and the line read, what the floor does too.
void EngineSearch(benchmark::State& state, bool found) {
    const BenchDictionary& d = DictionaryWithRecords(static_cast<std::size_t>(state.range(0)));
    engine::Dictionary dictionary;
    dictionary.OpenIndex(d.dir + "/pldef");
    dictionary.OpenData(d.dir + "/lsfbase");
    const auto& words = Words(d, found);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto record = engine::SearchIndex(*dictionary.index(), words[i++ % words.size()]);
        if (record) {
            const auto position = *engine::RecordPosition(record->record.view());
            benchmark::DoNotOptimize(dictionary.data()->ReadDataLine(position));
        }
        benchmark::DoNotOptimize(record);
    }
    state.counters["index_reads"] = benchmark::Counter(
        static_cast<double>(dictionary.index()->reads()), benchmark::Counter::kAvgIterations);
}

void FloorSearchBench(benchmark::State& state, bool found) {
    const BenchDictionary& d = DictionaryWithRecords(static_cast<std::size_t>(state.range(0)));
    FloorSearch floor(d.dir);
    const auto& words = Words(d, found);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(floor.Find(words[i++ % words.size()]));
    state.counters["index_reads"] =
        benchmark::Counter(static_cast<double>(floor.reads()), benchmark::Counter::kAvgIterations);
}

// The whole operation as the window runs it: search, decode, lay out, clear, shade, paint.
void WholeLookUpVerb(benchmark::State& state, bool found) {
    const BenchDictionary& d = DictionaryWithRecords(static_cast<std::size_t>(state.range(0)));
    engine::Dictionary dictionary;
    dictionary.OpenIndex(d.dir + "/pldef");
    dictionary.OpenData(d.dir + "/lsfbase");
    ui::ShadeState shade;
    shade.colourDepth = 24;
    shade.baseRed = shade.baseGreen = shade.baseBlue = 255;
    platform::fake::FakePictureBox pane;
    platform::fake::FakeTextBox text;
    ui::ShownLookup lookup;
    const auto& words = Words(d, found);
    std::size_t i = 0;
    for (auto _ : state) {
        text.SetText(words[i++ % words.size()]);
        ui::LookUpVerb(text, pane, shade, lookup, dictionary);
        pane.ClearEvents();
    }
}

// A form of two verbs as the window shows it: pldef's search and line, the
// third file's lower-bound search and the other verb's line, the rendering.
void BM_LookUpVerbTwoVerbs(benchmark::State& state) {
    const BenchDictionary& d =
        DictionaryWithRecords(static_cast<std::size_t>(state.range(0)), true);
    engine::Dictionary dictionary;
    dictionary.OpenIndex(d.dir + "/pldef");
    dictionary.OpenData(d.dir + "/lsfbase");
    dictionary.OpenOthers(d.dir + "/ploutros");
    ui::ShadeState shade;
    shade.colourDepth = 24;
    platform::fake::FakePictureBox pane;
    platform::fake::FakeTextBox text;
    ui::ShownLookup lookup;
    std::size_t i = 0;
    for (auto _ : state) {
        text.SetText(d.shared[i++ % d.shared.size()]);
        ui::LookUpVerb(text, pane, shade, lookup, dictionary);
        pane.ClearEvents();
    }
    state.counters["others_reads"] = benchmark::Counter(
        static_cast<double>(dictionary.others()->reads()), benchmark::Counter::kAvgIterations);
}

// A word found only by its part before the hyphen ("fazê-lo"): two searches.
void BM_LookUpVerbRetried(benchmark::State& state) {
    const BenchDictionary& d = DictionaryWithRecords(static_cast<std::size_t>(state.range(0)));
    engine::Dictionary dictionary;
    dictionary.OpenIndex(d.dir + "/pldef");
    dictionary.OpenData(d.dir + "/lsfbase");
    ui::ShadeState shade;
    shade.colourDepth = 24;
    platform::fake::FakePictureBox pane;
    platform::fake::FakeTextBox text;
    ui::ShownLookup lookup;
    std::size_t i = 0;
    for (auto _ : state) {
        text.SetText(d.keys[i++ % d.keys.size()] + "-lo");
        ui::LookUpVerb(text, pane, shade, lookup, dictionary);
        pane.ClearEvents();
    }
    state.counters["index_reads"] = benchmark::Counter(
        static_cast<double>(dictionary.index()->reads()), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_LookUpVerbTwoVerbs)->Arg(16'000)->Arg(1'000'000);
BENCHMARK(BM_LookUpVerbRetried)->Arg(16'000)->Arg(1'000'000);

void BM_EngineFound(benchmark::State& s) { EngineSearch(s, true); }
void BM_EngineNotFound(benchmark::State& s) { EngineSearch(s, false); }
void BM_FloorFound(benchmark::State& s) { FloorSearchBench(s, true); }
void BM_FloorNotFound(benchmark::State& s) { FloorSearchBench(s, false); }
void BM_LookUpVerbFound(benchmark::State& s) { WholeLookUpVerb(s, true); }
void BM_LookUpVerbNotFound(benchmark::State& s) { WholeLookUpVerb(s, false); }

BENCHMARK(BM_EngineFound)->Arg(16'000)->Arg(1'000'000);
BENCHMARK(BM_FloorFound)->Arg(16'000)->Arg(1'000'000);
BENCHMARK(BM_EngineNotFound)->Arg(16'000)->Arg(1'000'000);
BENCHMARK(BM_FloorNotFound)->Arg(16'000)->Arg(1'000'000);
BENCHMARK(BM_LookUpVerbFound)->Arg(16'000)->Arg(1'000'000);
BENCHMARK(BM_LookUpVerbNotFound)->Arg(16'000)->Arg(1'000'000);

std::string SampleStored() {
    const BenchDictionary& d = DictionaryWithRecords(16'000);
    return engine::EncodePlainLine(*engine::Utf8ToCp1252(d.sampleLine));
}

void BM_DecodeDataLine(benchmark::State& state) {
    const std::string stored = SampleStored();
    for (auto _ : state) benchmark::DoNotOptimize(engine::DecodeDataLine(stored));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stored.size()));
}
BENCHMARK(BM_DecodeDataLine);

void BM_DecodeAndSplit(benchmark::State& state) {
    const std::string stored = SampleStored();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            engine::SplitTokens(engine::Cp1252ToUtf8(engine::DecodeDataLine(stored))));
    }
}
BENCHMARK(BM_DecodeAndSplit);

void BM_LayOutAndPaintConjugation(benchmark::State& state) {
    const engine::TokenList tokens = engine::SplitTokens(DictionaryWithRecords(16'000).sampleLine);
    platform::fake::FakePictureBox pane;
    ui::ShadeState shade;  // no shade: the lines alone
    for (auto _ : state) {
        ui::PaintLayout(engine::LayOutConjugation(tokens), pane, shade);
        pane.ClearEvents();
    }
}
BENCHMARK(BM_LayOutAndPaintConjugation);

}  // namespace
}  // namespace lusaflex::bench
