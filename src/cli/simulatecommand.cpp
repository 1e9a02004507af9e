/*
 * Runs the simulate command: reads its arguments, checks every key name, loads the script file and
 * runs it in a ConsoleSimulator, then feeds the simulator the key steps in the order given. Each
 * run yields one SimulationStep, the script's own run first. The steps print as JSON, as full
 * text, or, when keys were given without --verbose, as conciseText's shorter form. The exit status
 * says only whether any step froze.
 */
#include "cli/simulatecommand.h"

#include "cli/commandline.h"
#include "cli/gameoption.h"
#include "cli/simulationreport.h"
#include "console/reading/keytable.h"
#include "console/running/simulator.h"

#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quorbind::cli {

namespace {

// What the keys ran, first and alone; the script's own run only when it did not end as it
// should, as that is what the keys then start from.
QString conciseText(const QList<SimulationStep> &steps) {
    // Needs at least one step; runSimulateCommand always puts the script run first. For example, a
    // finished script followed by two presses shows only the two presses.
    QList<SimulationStep> shown = steps.mid(1);
    if (steps.first().end != SimulationStep::End::Finished)
        shown.prepend(steps.first());
    return formatStepsText(shown) +
           u"(--verbose adds the script's own run and the state at the end)\n"_s;
}

} // namespace

int runSimulateCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    const QString command = u"simulate"_s;
    const QString usage = u"usage: quorbind simulate FILE [--game 1.3|1.5|1.6|cz] [--press KEY]... "
                          u"[--release KEY]... [--format text|json] [--verbose]\n"_s;
    QString file;
    bool json = false;
    bool verbose = false;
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
        // The value is checked before it is taken, so "--press" as the last argument is a usage
        // error rather than a read past the list.
        const bool takesValue = arg == u"--press" || arg == u"--release" || arg == u"--format";
        if (takesValue && i + 1 >= args.size()) {
            complain(err, command, arg + u" needs a value"_s);
            err << usage;
            return UsageOrFileError;
        }
        if (arg == u"--press" || arg == u"--release") {
            keySteps.append({arg == u"--press", args.at(++i)});
        } else if (arg == u"--format") {
            const QString &format = args.at(++i);
            if (format != u"json" && format != u"text") {
                complain(err, command, u"unknown format "_s + format);
                err << usage;
                return UsageOrFileError;
            }
            json = format == u"json";
        } else if (arg == u"--verbose") {
            verbose = true;
        } else if (arg.startsWith(u"--") || !file.isEmpty()) {
            complain(err, command, u"unexpected argument "_s + arg);
            err << usage;
            return UsageOrFileError;
        } else {
            file = arg;
        }
    }
    if (file.isEmpty()) {
        err << usage;
        return UsageOrFileError;
    }
    // Key names are checked before the file is read, so a bad key fails even when the file is also
    // missing.
    for (const auto &[press, key] : keySteps) {
        if (engineKeyNumber(key) < 0) {
            complain(err, command, u"The game knows no key named \""_s + key + u"\"."_s);
            return UsageOrFileError;
        }
    }
    // The bytes as the game reads them, CR and NUL included.
    const std::optional<QByteArray> bytes = readScriptFile(file, command, err);
    if (!bytes)
        return UsageOrFileError;
    const ConsoleText text = ConsoleText::fromFileBytes(*bytes);
    ConsoleSimulator simulator;
    // The version decides the names the script may use and what its commands buy.
    simulator.setGame(ScriptGame{GoldSrcGame::CounterStrike, game.value_or(DefaultGameVersion)});
    // exec in the script looks for files in the script's own folder.
    simulator.setFileReader(ConsoleSimulator::filesIn(QFileInfo(file).absolutePath()));
    QList<SimulationStep> steps{simulator.runScript(text)};
    // Each key step runs on the state left by the script and by the steps before it.
    for (const auto &[press, key] : keySteps)
        steps << (press ? simulator.press(key) : simulator.release(key));
    // --verbose has no effect on JSON, which always carries every step and the state; text without
    // any key steps is always the full form.
    if (json)
        out << formatSimulationJson(steps, simulator.state());
    else if (verbose || keySteps.isEmpty())
        out << formatSimulationText(steps, simulator.state());
    else
        out << conciseText(steps);
    out.flush();
    // Only a freeze counts as a problem; a step still running at the end does not change the
    // status.
    const bool froze = std::any_of(steps.cbegin(), steps.cend(), [](const SimulationStep &step) {
        return step.end == SimulationStep::End::Froze;
    });
    return froze ? FoundProblems : Clean; // 1: a step froze
}

} // namespace quorbind::cli
