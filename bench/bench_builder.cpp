// One full "Create" through the core alone: settings snapshot -> script lines.
#include "builder/configbuilder.h"
#include "model/keynames.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

// Each action gets the next key name in turn, wrapping with the modulo, so with 3 key names the
// fourth action gets the first key again; every info option is ticked and a name is set, so every
// part of the builder has input.
Settings everythingSet(GameVersion game = DefaultGameVersion) {
    Settings settings;
    settings.game = game;
    const QStringList &keys = KeyNames();
    qsizetype next = 0;
    for (const Action action : allActions())
        settings.keys.insert(action, keys.at(next++ % keys.size()));
    for (const InfoOptionInfo &option : InfoOptions)
        settings.ticked.insert(option.id);
    settings.sensitivityTenths = 25;
    settings.playerName = u"Player One"_s;
    return settings;
}

// The settings are made once, outside the timed loop, so only buildConfig is measured;
// DoNotOptimize keeps its result from being dropped as unused.
void BM_BuildConfigEverythingSet(benchmark::State &state) {
    const Settings settings = everythingSet();
    for (auto _ : state)
        benchmark::DoNotOptimize(buildConfig(settings));
}
BENCHMARK(BM_BuildConfigEverythingSet)->Unit(benchmark::kMicrosecond);

// The same for 1.6: every buy bind by name, the commands of 1.6 too.
void BM_BuildConfigEverythingSet16(benchmark::State &state) {
    const Settings settings = everythingSet(GameVersion::Cs16);
    for (auto _ : state)
        benchmark::DoNotOptimize(buildConfig(settings));
}
BENCHMARK(BM_BuildConfigEverythingSet16)->Unit(benchmark::kMicrosecond);

// Default settings with no key, option or name: the builder's cost with nothing to write.
void BM_BuildConfigNothingSet(benchmark::State &state) {
    const Settings settings;
    for (auto _ : state)
        benchmark::DoNotOptimize(buildConfig(settings));
}
BENCHMARK(BM_BuildConfigNothingSet)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
