// The window's own share of the work: one "Create" through the main window (settings read from
// the controls, busy cursor, the append and its change events), and opening a 10 MB script
// into the window until it has been shown.
#include "benchscript.h"
#include "script/codepage.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/keypicker.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

// Answers the open dialog with the files in turn; asks nothing else.
class ScriptedDialogs : public Dialogs {
  public:
    QStringList files;
    int next = 0;

    void showMessage(QWidget *, const QString &) override {}
    void showError(QWidget *, const QString &) override { std::abort(); }
    FileChoice openFile(QWidget *, const QString &, const QString &) override {
        return {true, files.at(next++ % files.size())};
    }
    FileChoice saveFile(QWidget *, const QString &) override { return {}; }
    SaveChoice askSaveChanges(QWidget *) override { return SaveChoice::Discard; }
};

void BM_CreateThroughWindow(benchmark::State &state) {
    const auto windows = createWindows(nullptr);
    MainWindow *form = windows->Form1.get();
    const QStringList &keys = KeyNames();
    qsizetype next = 0;
    for (KeyPicker *picker : form->findChildren<KeyPicker *>())
        if (keys.size() == picker->count())
            picker->setCurrentIndex(static_cast<int>(next++ % keys.size()));
    QPlainTextEdit *script = form->scriptArea();
    for (auto _ : state) {
        form->appendCreatedScript();
        state.PauseTiming();
        script->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateThroughWindow)->Unit(benchmark::kMillisecond);

void BM_OpenLargeScriptIntoWindow(benchmark::State &state) {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    // Two different files, so that every open really replaces the text.
    for (const QString &name : {u"a.cfg"_s, u"b.cfg"_s}) {
        const QString text = benchScriptText(10 * 1024 * 1024) + name;
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(encodeScript(text).bytes) < 0)
            std::abort();
        dialogs.files << file.fileName();
    }
    const auto windows = createWindows(&dialogs);
    MainWindow *form = windows->Form1.get();
    QAction *open = form->findChild<QAction *>(u"Open1"_s);
    for (auto _ : state) {
        open->trigger();
        form->scriptArea()->repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenLargeScriptIntoWindow)->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
