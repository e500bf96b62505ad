// The places of a word in a verb's full line, added to every lookup: a form
// of the line, one in another spelling (every slot compared by its spelling),
// a clitic, and a word the line does not have.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/form_places.h"
#include "engine/token_list.h"

namespace lusaflex::bench {
namespace {

constexpr const char* kFazer =
    "fazer xmi xp faço fazes faz fazemos fazeis fazem xpi fazia fazias fazia fazíamos fazíeis "
    "faziam xpp fiz fizeste fez fizemos fizestes fizeram xpmqp fizera fizeras fizera fizéramos "
    "fizéreis fizeram xfpr farei farás fará faremos fareis farão xfp faria farias faria faríamos "
    "faríeis fariam xs xp faça faças faça façamos façais façam xpi fizesse fizesses fizesse "
    "fizéssemos fizésseis fizessem xf fizer fizeres fizer fizermos fizerdes fizerem xi xa faz "
    "faça façamos fazei façam xfn xip fazer fazeres fazer fazermos fazerdes fazerem xg fazendo "
    "xpa feito";

void FormPlaces(benchmark::State& state, const char* word) {
    const engine::TokenList fazer = engine::SplitTokens(kFazer);
    for (auto _ : state) benchmark::DoNotOptimize(engine::FindFormPlaces(fazer, word));
}
BENCHMARK_CAPTURE(FormPlaces, form, "fizemos");
BENCHMARK_CAPTURE(FormPlaces, other_spelling, "fizessemos");
BENCHMARK_CAPTURE(FormPlaces, clitic, "fazê-lo");
BENCHMARK_CAPTURE(FormPlaces, absent, "desfazemos");

}  // namespace
}  // namespace lusaflex::bench
