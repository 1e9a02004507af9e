// Converting a 16 KB config of the program's own making from 1.3 to 1.6, with the proof that
// every key buys the same for both teams.
#include "benchscript.h"
#include "console/converting/conversion.h"
#include "script/codepage.h"

#include <benchmark/benchmark.h>

using namespace quorbind;

namespace {

void BM_ConvertScriptWithProof(benchmark::State &state) {
    const QByteArray bytes = encodeScript(benchScriptText(state.range(0))).valueOr(QByteArray());
    for (auto _ : state)
        benchmark::DoNotOptimize(convertScript(bytes, GameVersion::Cs13, GameVersion::Cs16));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ConvertScriptWithProof)->Arg(16 * 1024)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
