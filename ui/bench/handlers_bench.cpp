// The handlers that run most often while the program idles: the timer's tick
// with no capture waiting, and pointer moves that change no highlight.
#include <benchmark/benchmark.h>

#include "engine/dictionary.h"
#include "platform/fake/fake_desktop.h"
#include "ui/main_window.h"

namespace {

using namespace lusaflex;

struct Idle {
    Idle() { desktop.Connect(form); }
    platform::fake::FakeDesktop desktop;
    ui::ModuleState state;
    engine::Dictionary dictionary;
    ui::MainWindow form{desktop.controls(),
                        desktop.services(),
                        ui::MakeProgramOptions("/opt/Lusaflex", ui::Desktop::Windows, {}),
                        state,
                        dictionary,
                        [] {}};
};

void BM_IdleTimerTick(benchmark::State& s) {
    Idle idle;
    for (auto _ : s) idle.form.OnCaptureTimer();
    if (!idle.desktop.log.calls().empty()) s.SkipWithError("an idle tick reached a service");
}
BENCHMARK(BM_IdleTimerTick);

void BM_PointerRestingOnAButton(benchmark::State& s) {
    Idle idle;
    idle.form.OnPointerOver(ui::Box::SearchButton);
    idle.desktop.log.Clear();
    for (auto _ : s) idle.form.OnPointerOver(ui::Box::SearchButton);
    if (!idle.desktop.log.calls().empty()) s.SkipWithError("a resting pointer reprinted");
}
BENCHMARK(BM_PointerRestingOnAButton);

}  // namespace

BENCHMARK_MAIN();
