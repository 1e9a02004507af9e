// A game folder's whole start-up on a folder of 20 files: valve.rc, a config.cfg as the game
// writes it (every key of a full keyboard bound, 200 settings), an autoexec.cfg that runs 16
// scripts of aliases and binds, and a userconfig.cfg; found, read, run and its findings made.
#include "console/startup/gamefolder.h"
#include "console/startup/startupchain.h"
#include "console/startup/startupfindings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

// Parent folders are made first because QFile::open does not create them; if the open fails,
// nothing is written. Latin-1 is enough because every text written here is ASCII.
void write(const QString &path, const QString &text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toLatin1());
}

// The folder, under `root`.
void makeGameFolder(const QString &root) {
    const QDir dir(root);
    // The start-up chain begins here: valve.rc execs autoexec.cfg among others, with CR LF line
    // breaks as the game's files have.
    write(dir.filePath(u"valve/valve.rc"_s),
          u"s_refgain 0.4\r\nexec language.cfg\r\nexec joystick.cfg\r\nexec autoexec.cfg\r\n"
          u"stuffcmds\r\n"_s);
    QString config = u"// This file is overwritten whenever you change your user settings in the "
                     u"game.\r\nunbindall\r\n"_s;
    const QString keys = u"abcdefghijklmnopqrstuvwxyz0123456789"_s;
    // 36 binds, one for each letter and digit, then 12 for F1 to F12, so every key of a full
    // keyboard is bound.
    for (const QChar key : keys)
        config += u"bind \"%1\" \"say %1\"\r\n"_s.arg(key);
    for (int f = 1; f <= 12; ++f)
        config += u"bind \"F%1\" \"slot%1\"\r\n"_s.arg(f);
    // 200 passes of two lines each; n % 2 alternates the values, e.g. n = 3 writes hud_fastswitch
    // "1" and sensitivity "1.5".
    for (int n = 0; n < 200; ++n)
        config += u"hud_fastswitch \"%1\"\r\nsensitivity \"%1.5\"\r\n"_s.arg(n % 2);
    config += u"exec userconfig.cfg\r\n"_s;
    write(dir.filePath(u"cstrike/config.cfg"_s), config);
    QString autoexec;
    // 16 part files of 30 alias and bind pairs each. The key is picked by (n + line) % 36, e.g. n
    // = 15, line = 29 gives 44 % 36 = 8, the letter i. Each alias rebinds its own key to itself.
    for (int n = 0; n < 16; ++n) {
        autoexec += u"exec part%1.cfg\r\n"_s.arg(n);
        QString part;
        for (int line = 0; line < 30; ++line)
            part +=
                u"alias step%1_%2 \"say %2;bind %3 step%1_%2\"\r\nbind %3 step%1_%2\r\n"_s.arg(n)
                    .arg(line)
                    .arg(keys.at((n + line) % keys.size()));
        write(dir.filePath(u"cstrike/part%1.cfg"_s.arg(n)), part);
    }
    write(dir.filePath(u"cstrike/autoexec.cfg"_s), autoexec);
    // userconfig.cfg, run last from config.cfg, binds F1 again after config.cfg bound it to slot1.
    // With valve.rc, config.cfg, the 16 parts and autoexec.cfg that makes 20 files.
    write(dir.filePath(u"cstrike/userconfig.cfg"_s),
          u"sensitivity 2.2\r\nbind F1 \"say gg\"\r\n"_s);
}

void BM_StartupChainOfTwentyFiles(benchmark::State &state) {
    // The folder is written once, before the timed loop, and QTemporaryDir removes it when the
    // benchmark returns.
    QTemporaryDir root;
    makeGameFolder(root.path());
    qsizetype files = 0;
    for (auto _ : state) {
        // Finding the folder is inside the loop, so its cost counts with reading, running and the
        // findings.
        const auto folder = findGameFolder(root.path(), GameVersion::Cs16);
        const StartupChain chain = runStartupChain(*folder, StartupOptions{GameVersion::Cs16, {}});
        benchmark::DoNotOptimize(startupFindings(chain));
        files = chain.contents.size();
    }
    // The counter shows the file count from the last pass, a check that the chain read all 20.
    state.counters["files"] = double(files);
}
BENCHMARK(BM_StartupChainOfTwentyFiles)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
