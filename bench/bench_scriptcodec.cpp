// The biggest script file the program opens read, converted to text and back, and written: against
// the plain read and write of the same bytes. Also the script file API itself (size check, atomic
// save).
#include "benchscript.h"
#include "script/codepage.h"
#include "script/scriptfile.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

constexpr qsizetype ScriptBytes = scriptfile::MaxScriptBytes;

// The test file, made once: CR LF line breaks, Windows-1251 bytes.
struct ScriptFiles {
    QTemporaryDir dir;
    QString source;
    QString target;

    ScriptFiles() {
        if (!dir.isValid())
            std::abort();
        source = dir.filePath(u"big.cfg"_s);
        target = dir.filePath(u"copy.cfg"_s);
        const Result<QByteArray, UnencodableCharacter> encoded =
            encodeScript(benchScriptText(ScriptBytes));
        // Cut at the last line break within the limit.
        QByteArray bytes = encoded.valueOr(QByteArray()).first(ScriptBytes);
        bytes.truncate(bytes.lastIndexOf('\n') + 1);
        QFile file(source);
        if (!encoded.ok() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }
};

const ScriptFiles &files() {
    static const ScriptFiles made;
    return made;
}

QByteArray readAll(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

void writeAll(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

void BM_ScriptConversion(benchmark::State &state) {
    const ScriptFiles &f = files();
    for (auto _ : state) {
        const QString text = decodeScript(readAll(f.source));
        writeAll(f.target, encodeScript(text).valueOr(QByteArray()));
    }
    state.SetBytesProcessed(state.iterations() * QFile(f.source).size());
}
BENCHMARK(BM_ScriptConversion)->Unit(benchmark::kMillisecond);

void BM_ScriptConversion_Floor(benchmark::State &state) {
    const ScriptFiles &f = files();
    for (auto _ : state)
        writeAll(f.target, readAll(f.source));
    state.SetBytesProcessed(state.iterations() * QFile(f.source).size());
}
BENCHMARK(BM_ScriptConversion_Floor)->Unit(benchmark::kMillisecond);

// The conversion alone, in memory.
void BM_ScriptDecodeEncode(benchmark::State &state) {
    const QByteArray bytes = readAll(files().source);
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeScript(decodeScript(bytes)));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ScriptDecodeEncode)->Unit(benchmark::kMillisecond);

// The program's own load and save (size limit, atomic replace through a temporary file),
// against a plain read and an atomic save of the same bytes.
void BM_ScriptFileLoadSave(benchmark::State &state) {
    const ScriptFiles &f = files();
    for (auto _ : state) {
        const Result<scriptfile::LoadedScript, FileProblem> loaded = scriptfile::load(f.source);
        if (!loaded.ok() || !scriptfile::save(f.target, loaded.value().text).ok())
            std::abort();
    }
}
BENCHMARK(BM_ScriptFileLoadSave)->Unit(benchmark::kMillisecond);

void BM_ScriptFileLoadSave_Floor(benchmark::State &state) {
    const ScriptFiles &f = files();
    for (auto _ : state) {
        const QByteArray bytes = readAll(f.source);
        QSaveFile file(f.target);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            std::abort();
    }
}
BENCHMARK(BM_ScriptFileLoadSave_Floor)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
