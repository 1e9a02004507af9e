// Reading a script back into the form's settings: a 16 KB config and a 1 MB script made of
// generated config text.
#include "benchscript.h"
#include "console/settingsreader/configreader.h"

#include <benchmark/benchmark.h>

using namespace quorbind;

namespace {

void BM_ReadSettingsFromScript(benchmark::State &state) {
    const QString text = benchScriptText(state.range(0));
    readSettingsFromScript(text); // the action behaviours are worked out once, on first use
    for (auto _ : state)
        benchmark::DoNotOptimize(readSettingsFromScript(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_ReadSettingsFromScript)
    ->Arg(16 * 1024)
    ->Arg(1024 * 1024)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
