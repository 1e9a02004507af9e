// Each script tool's generation, with every option the tool has in use.
#include "model/keynames.h"
#include "support/sampleforms.h"
#include "tools/buyalias.h"
#include "tools/chatbind.h"
#include "tools/cyclealiases.h"
#include "tools/translit.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

void BM_BuyAlias(benchmark::State &state) {
    // The sample inputs are made once, with F3 as the alias key, so only generation is timed.
    const BuyAliasInputs in = samples::richBuyAlias(u"F3"_s);
    for (auto _ : state)
        benchmark::DoNotOptimize(generateBuyAlias(in));
}
BENCHMARK(BM_BuyAlias)->Unit(benchmark::kMicrosecond);

// Every field is enabled and filled, so the generator has all of them to write. In name mode the
// values are Cyrillic, e.g. i = 0 gives "Игрок номер 1"; otherwise each value has a leading space,
// a comma and a trailing space, e.g. i = 3 gives " 1,3 ".
CycleInputs twelveValues(CycleMode mode) {
    CycleInputs in;
    in.mode = mode;
    for (int i = 0; i < CycleFieldCount; ++i) {
        in.enabled[i] = true;
        in.values[i] = mode == CycleMode::Names ? u"Игрок номер "_s + QString::number(i + 1)
                                                : u" 1,"_s + QString::number(i) + u' ';
    }
    // Keypad keys for forward and back, as in the names the program's key list uses.
    in.fwdKey = u"KP_PLUS"_s;
    in.bwdKey = u"KP_MINUS"_s;
    return in;
}

void BM_CycleAliasesNames(benchmark::State &state) {
    const CycleInputs in = twelveValues(CycleMode::Names);
    for (auto _ : state)
        benchmark::DoNotOptimize(generateCycleAliases(in));
}
BENCHMARK(BM_CycleAliasesNames)->Unit(benchmark::kMicrosecond);

void BM_CycleAliasesSensitivity(benchmark::State &state) {
    const CycleInputs in = twelveValues(CycleMode::Sensitivity);
    for (auto _ : state)
        benchmark::DoNotOptimize(generateCycleAliases(in));
}
BENCHMARK(BM_CycleAliasesSensitivity)->Unit(benchmark::kMicrosecond);

void BM_ChatBind(benchmark::State &state) {
    // A Cyrillic message, so the chat bind's handling of non-Latin text is in the timed path.
    const QString message = u"Прикрой меня, иду на точку А"_s;
    const QString key = u"F5"_s;
    for (auto _ : state)
        benchmark::DoNotOptimize(chatBind(message, key, true));
}
BENCHMARK(BM_ChatBind)->Unit(benchmark::kMicrosecond);

void BM_InsertAliases(benchmark::State &state) {
    for (auto _ : state) {
        QStringList lines = InsertAliasLines(); // what a click appends: a copy of the lines
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_InsertAliases)->Unit(benchmark::kMicrosecond);

void BM_Translit1KB(benchmark::State &state) {
    QString text;
    // The sentence is repeated until the text holds at least 1024 characters, so it can pass 1 KB
    // by part of one sentence.
    while (text.size() < 1024)
        text += u"Съешь же ещё этих мягких французских булок, да выпей чаю. "_s;
    for (auto _ : state)
        benchmark::DoNotOptimize(transliterated(text));
    // Each QString character is a two-byte UTF-16 unit, so bytes processed is twice the character
    // count.
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_Translit1KB)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
