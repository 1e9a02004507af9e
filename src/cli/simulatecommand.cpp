#include "cli/simulatecommand.h"

#include "cli/commandline.h"
#include "cli/gameoption.h"
#include "cli/simulationreport.h"
#include "console/reading/keytable.h"
#include "console/running/simulator.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quorbind::cli {

int runSimulateCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    const QString usage = u"usage: quorbind simulate FILE [--game 1.3|1.5|1.6|cz] [--press KEY]... "
                          u"[--release KEY]... [--format text|json]\n"_s;
    QString file;
    bool json = false;
    std::optional<GameVersion> game;
    QList<std::pair<bool, QString>> keySteps; // press?, key
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (const OptionRead read = readGameOption(args, i, game, "simulate", err);
            read != OptionRead::NotThis) {
            if (read == OptionRead::Bad)
                return UsageOrFileError;
            continue;
        }
        const QString &arg = args.at(i);
        const bool takesValue = arg == u"--press" || arg == u"--release" || arg == u"--format";
        if (takesValue && i + 1 >= args.size()) {
            err << arg << u" needs a value\n"_s << usage;
            return UsageOrFileError;
        }
        if (arg == u"--press" || arg == u"--release") {
            keySteps.append({arg == u"--press", args.at(++i)});
        } else if (arg == u"--format") {
            const QString &format = args.at(++i);
            if (format != u"json" && format != u"text") {
                err << u"unknown format "_s << format << u'\n' << usage;
                return UsageOrFileError;
            }
            json = format == u"json";
        } else if (arg.startsWith(u"--") || !file.isEmpty()) {
            err << u"unexpected argument "_s << arg << u'\n' << usage;
            return UsageOrFileError;
        } else {
            file = arg;
        }
    }
    if (file.isEmpty()) {
        err << usage;
        return UsageOrFileError;
    }
    for (const auto &[press, key] : keySteps) {
        if (engineKeyNumber(key) < 0) {
            err << u"The game knows no key named \""_s << key << u"\".\n"_s;
            return UsageOrFileError;
        }
    }
    // The bytes as the game reads them, CR and NUL included.
    QFile script(file);
    if (!script.open(QIODevice::ReadOnly)) {
        err << u"Cannot open file "_s << file << u".\n"_s;
        return UsageOrFileError;
    }
    const ConsoleText text = ConsoleText::fromFileBytes(script.readAll());
    ConsoleSimulator simulator;
    // The version is carried for the names of the game the script is for.
    if (game)
        simulator.setGame(ScriptGame{GoldSrcGame::CounterStrike, *game});
    simulator.setFileReader(ConsoleSimulator::filesIn(QFileInfo(file).absolutePath()));
    QList<SimulationStep> steps{simulator.runScript(text)};
    for (const auto &[press, key] : keySteps)
        steps << (press ? simulator.press(key) : simulator.release(key));
    out << (json ? formatSimulationJson(steps, simulator.state())
                 : formatSimulationText(steps, simulator.state()));
    out.flush();
    const bool froze = std::any_of(steps.cbegin(), steps.cend(), [](const SimulationStep &step) {
        return step.end == SimulationStep::End::Froze;
    });
    return froze ? FoundProblems : Clean; // 1: a step froze
}

} // namespace quorbind::cli
