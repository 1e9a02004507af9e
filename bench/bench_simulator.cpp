// The console simulator and the keyboard picture on the script "Create" writes when every key
// picker is set, with a buy alias and a name cycle added: one key press and release, running
// the whole script, and drawing the picture.
#include "benchscript.h"
#include "builder/configbuilder.h"
#include "console/checking/simulationcheck.h"
#include "console/reading/keytable.h"
#include "console/running/simulator.h"
#include "model/keynames.h"
#include "model/settings.h"
#include "support/sampleforms.h"
#include "tools/buyalias.h"
#include "tools/cyclealiases.h"
#include "ui/keyboard/keyboardpicture.h"
#include "ui/keyboard/keyboardview.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

QString fullScript() {
    const Settings settings = samples::everyPickerSet();
    QStringList script = buildConfig(settings) + InsertAliasLines();
    script += *generateBuyAlias(samples::richBuyAlias(settings.key(Action::CompoundAliasKey)));

    CycleInputs cycle;
    cycle.mode = CycleMode::Names;
    for (int n = 0; n < CycleFieldCount; ++n) {
        cycle.values[size_t(n)] = u"Player %1"_s.arg(n + 1);
        cycle.enabled[size_t(n)] = true;
    }
    cycle.fwdKey = settings.key(Action::CycleForward);
    cycle.bwdKey = settings.key(Action::CycleBack);
    script += generateCycleAliases(cycle).valueOr(QStringList());
    return script.join(u'\n');
}

// The key whose press runs the most commands: the buy alias, a menu selection at a time.
void BM_SimulatorKeyPressAndRelease(benchmark::State &state) {
    ConsoleSimulator simulator;
    simulator.runScript(fullScript());
    QString busiest;
    qsizetype most = -1;
    for (auto it = simulator.state().binds.cbegin(); it != simulator.state().binds.cend(); ++it) {
        ConsoleSimulator trial = simulator;
        const QString key = engineKeyName(it.key());
        const qsizetype run = trial.press(key).commandsRun;
        if (run > most) {
            most = run;
            busiest = key;
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(simulator.press(busiest));
        benchmark::DoNotOptimize(simulator.release(busiest));
    }
    state.counters["commands"] = static_cast<double>(most);
}
BENCHMARK(BM_SimulatorKeyPressAndRelease)->Unit(benchmark::kMicrosecond);

void BM_SimulatorRunScript(benchmark::State &state) {
    const QString script = fullScript();
    for (auto _ : state) {
        ConsoleSimulator simulator;
        benchmark::DoNotOptimize(simulator.runScript(script));
    }
}
BENCHMARK(BM_SimulatorRunScript)->Unit(benchmark::kMicrosecond);

// What the check would add: the script and every key it binds, on the 1 MB script the check's
// own benchmark reads.
void BM_SimulateScriptAndKeys1MB(benchmark::State &state) {
    const QString text = benchScriptText(1024 * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(simulateScriptAndKeys(text));
}
BENCHMARK(BM_SimulateScriptAndKeys1MB)->Unit(benchmark::kMillisecond);

void BM_SimulateScriptAndKeysOneConfig(benchmark::State &state) {
    const QString text = fullScript();
    for (auto _ : state)
        benchmark::DoNotOptimize(simulateScriptAndKeys(text));
}
BENCHMARK(BM_SimulateScriptAndKeysOneConfig)->Unit(benchmark::kMicrosecond);

// Drawing the whole picture at the size the view opens with.
void BM_KeyboardPictureRedraw(benchmark::State &state) {
    KeyboardView view;
    view.setScript(fullScript());
    view.runPendingScript();
    const QSize size = view.picture()->sizeHint();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        view.picture()->paintPicture(painter, size);
    }
}
BENCHMARK(BM_KeyboardPictureRedraw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
