// One full "Create" through the core alone: settings snapshot -> script lines.
#include "builder/configbuilder.h"
#include "model/keynames.h"

#include <benchmark/benchmark.h>

using namespace quorbind;

namespace {

Settings everythingSet() {
    Settings settings;
    const QStringList &keys = KeyNames();
    qsizetype next = 0;
    for (const QString &picker : KeyPickerNames())
        settings.keys.insert(picker, keys.at(next++ % keys.size()));
    settings.ticked = {u"cbHelp"_qs, u"cbLeftH"_qs, u"cbMission"_qs, u"cbVGUI"_qs, u"cbCross"_qs};
    settings.sensitivityTenths = 25;
    settings.playerName = u"Player One"_qs;
    return settings;
}

void BM_BuildConfigEverythingSet(benchmark::State &state) {
    const Settings settings = everythingSet();
    for (auto _ : state)
        benchmark::DoNotOptimize(buildConfig(settings));
}
BENCHMARK(BM_BuildConfigEverythingSet)->Unit(benchmark::kMicrosecond);

void BM_BuildConfigNothingSet(benchmark::State &state) {
    const Settings settings;
    for (auto _ : state)
        benchmark::DoNotOptimize(buildConfig(settings));
}
BENCHMARK(BM_BuildConfigNothingSet)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
