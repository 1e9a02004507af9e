// The window's own share of the work: one "Create" through the main window (settings read from
// the controls, busy cursor, the append and its change events), and opening a script into
// the window until it has been shown: 1 MB, and the biggest file the program accepts with
// lines as they come, with every line as long as accepted, and with as many lines as
// accepted. The floor is Qt's own QPlainTextEdit::setPlainText of the same 1 MB text into a
// bare text area. Opening a file can come in under it: the window hands the text to the
// document directly, which skips the second pass setPlainText makes over the whole new text
// to set its character format (the format it already has).
#include "benchscript.h"
#include "script/codepage.h"
#include "script/scriptfile.h"
#include "ui/app/application.h"
#include "ui/app/mainwindow.h"
#include "ui/files/dialogs.h"
#include "ui/form/keypicker.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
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
    FileChoice saveFile(QWidget *, const QString &, const QString &) override { return {}; }
    SaveChoice askSaveChanges(QWidget *) override { return SaveChoice::Discard; }
};

void BM_CreateThroughWindow(benchmark::State &state) {
    const auto windows = createWindows(nullptr);
    MainWindow *form = windows->mainWindow.get();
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

// The script bytes of about the given size, cut at a line break; lines of the given length
// when it is not 0, else the usual generated lines.
QByteArray scriptBytes(qsizetype size, qsizetype lineLength, const QString &tag) {
    QString text;
    if (lineLength == 0) {
        text = benchScriptText(size);
    } else {
        const QString line = u"echo "_s + QString(lineLength - 5, u'x') + u'\n';
        while (text.size() + line.size() < size)
            text += line;
    }
    QByteArray bytes = encodeScript(text).valueOr(QByteArray());
    bytes.truncate(size - tag.size() - 2);
    bytes.truncate(bytes.lastIndexOf('\n') + 1);
    return bytes + tag.toLatin1();
}

// Opens two files in turn (so that every open really replaces the text) and shows the text.
void openIntoWindow(benchmark::State &state, qsizetype size, qsizetype lineLength) {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    for (const QString &name : {u"a.cfg"_s, u"b.cfg"_s}) {
        const QByteArray bytes = scriptBytes(size, lineLength, name);
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
        dialogs.files << file.fileName();
    }
    const auto windows = createWindows(&dialogs);
    MainWindow *form = windows->mainWindow.get();
    QAction *open = form->findChild<QAction *>(u"Open1"_s);
    for (auto _ : state) {
        open->trigger();
        form->scriptArea()->repaint();
        QApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * QFile(dialogs.files.constFirst()).size());
}

// Ten opens, five times over, for the 1 MB figure and its floor: the table reports the median
// of the five, so that one stall of a shared machine does not decide the figure.
void repeatedOpens(benchmark::internal::Benchmark *opens) {
    opens->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5);
    opens->ReportAggregatesOnly(true);
}

void BM_OpenScriptIntoWindow_1MB(benchmark::State &state) {
    openIntoWindow(state, 1000 * 1000, 0);
}
BENCHMARK(BM_OpenScriptIntoWindow_1MB)->Apply(repeatedOpens);

void BM_OpenBiggestScriptIntoWindow(benchmark::State &state) {
    openIntoWindow(state, scriptfile::MaxScriptBytes, 0);
}
BENCHMARK(BM_OpenBiggestScriptIntoWindow)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_OpenBiggestScriptIntoWindow_LongestLines(benchmark::State &state) {
    openIntoWindow(state, scriptfile::MaxScriptBytes, MaxLineLength);
}
BENCHMARK(BM_OpenBiggestScriptIntoWindow_LongestLines)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);

// Lines of 14 characters and CR LF: the byte limit and the line limit reached together.
void BM_OpenBiggestScriptIntoWindow_MostLines(benchmark::State &state) {
    openIntoWindow(state, scriptfile::MaxScriptBytes,
                   scriptfile::MaxScriptBytes / scriptfile::MaxScriptLines - 2);
}
BENCHMARK(BM_OpenBiggestScriptIntoWindow_MostLines)->Unit(benchmark::kMillisecond)->Iterations(4);

// One key typed at the start of the biggest file with the longest lines accepted, until the
// window has shown it: what every key press costs there.
void BM_TypeInLongestLines(benchmark::State &state) {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    const QByteArray bytes = scriptBytes(scriptfile::MaxScriptBytes, MaxLineLength, u"a"_s);
    QFile file(dir.filePath(u"a.cfg"_s));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    dialogs.files << file.fileName();
    const auto windows = createWindows(&dialogs);
    MainWindow *form = windows->mainWindow.get();
    form->findChild<QAction *>(u"Open1"_s)->trigger();
    QPlainTextEdit *area = form->scriptArea();
    area->repaint();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, u"x"_s);
        QApplication::sendEvent(area, &press);
        area->repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TypeInLongestLines)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OpenScriptIntoWindow_1MB_Floor(benchmark::State &state) {
    QPlainTextEdit area;
    area.setLineWrapMode(QPlainTextEdit::NoWrap);
    area.resize(600, 400);
    area.show();
    const QStringList texts = {decodeScript(scriptBytes(1000 * 1000, 0, u"a"_s)),
                               decodeScript(scriptBytes(1000 * 1000, 0, u"b"_s))};
    qsizetype next = 0;
    for (auto _ : state) {
        area.setPlainText(texts.at(next++ % 2));
        area.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenScriptIntoWindow_1MB_Floor)->Apply(repeatedOpens);

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
