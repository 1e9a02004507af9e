// The console script checker on a 1 MB script made of generated config text.
#include "benchscript.h"
#include "console/checking/scriptcheck.h"

#include <benchmark/benchmark.h>

using namespace quorbind;

namespace {

void BM_CheckScript1MB(benchmark::State &state) {
    const QString text = benchScriptText(1024 * 1024);
    qsizetype findings = 0;
    for (auto _ : state) {
        const QList<Finding> found = checkScript(text);
        findings = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["findings"] = static_cast<double>(findings);
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_CheckScript1MB)->Unit(benchmark::kMillisecond);

// One config as "Create" writes it: what checking after every generation costs.
void BM_CheckScriptOneConfig(benchmark::State &state) {
    const QString text = benchScriptText(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(checkScript(text));
}
BENCHMARK(BM_CheckScriptOneConfig)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
