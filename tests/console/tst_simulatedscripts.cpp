// Every script the program's generators write, run through the console simulator: the script
// and a press and release of each key it binds end without a freeze, reach no name the game
// does not know, are refused nothing and leave no button held.
#include "builder/configbuilder.h"
#include "console/reading/keytable.h"
#include "console/running/simulator.h"
#include "model/keynames.h"
#include "model/settings.h"
#include "support/sampleforms.h"
#include "tools/buyalias.h"
#include "tools/chatbind.h"
#include "tools/cyclealiases.h"
#include "wording/simulationwording.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

QStringList buyAlias(const QString &key) {
    return generateBuyAlias(samples::richBuyAlias(key)).valueOr(QStringList{u"refused"_s});
}

QStringList cycle(CycleMode mode, const QStringList &values, const QString &fwd,
                  const QString &bwd) {
    CycleInputs inputs;
    inputs.mode = mode;
    for (qsizetype at = 0; at < values.size(); ++at) {
        inputs.values[size_t(at)] = values.at(at);
        inputs.enabled[size_t(at)] = true;
    }
    inputs.fwdKey = fwd;
    inputs.bwdKey = bwd;
    return generateCycleAliases(inputs).valueOr(QStringList{u"refused"_s});
}

QStringList chat(const QString &message, const QString &key, bool team) {
    return {chatBind(message, key, team).valueOr(u"refused"_s)};
}

// The commands of a step the game would not run as the script means them.
QStringList faults(const SimulationStep &step, const QString &what) {
    QStringList found;
    if (step.end != SimulationStep::End::Finished)
        found << what + u": did not finish ("_s + step.freezeChain.join(u" > ") + u')';
    for (const SimulatedCommand &command : step.commands) {
        if (command.outcome == CommandOutcome::SentToServer ||
            command.outcome == CommandOutcome::Refused)
            found << what + u": "_s + command.text + u" -- "_s +
                         QString::fromLatin1(commandOutcomeName(command.outcome)) + u' ' +
                         commandDetail(command);
    }
    return found;
}

} // namespace

class SimulatedScriptsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void everyKeyRunsCleanly_data() {
        QTest::addColumn<QStringList>("script");

        const Settings every = samples::everyPickerSet();
        QTest::newRow("every picker set, every box ticked") << buildConfig(every);
        QTest::newRow("create pressed twice") << buildConfig(every) + buildConfig(every);
        QTest::newRow("buy alias") << InsertAliasLines() + buyAlias(u"F9"_s);
        QTest::newRow("chat binds") << chat(u" Go go go / now "_s, u"F1"_s, false) +
                                           chat(u"Need backup"_s, u"KP_ENTER"_s, true);
        QStringList twelve;
        for (int n = 1; n <= 12; ++n)
            twelve << u"Player %1"_s.arg(n);
        QTest::newRow("name cycle of twelve")
            << cycle(CycleMode::Names, twelve, u"MWHEELUP"_s, u"MWHEELDOWN"_s);
        QTest::newRow("sensitivity cycle")
            << cycle(CycleMode::Sensitivity, {u"1,5"_s, u"2"_s, u"3,25"_s}, u"PGUP"_s, u"PGDN"_s);
        QTest::newRow("everything together")
            << buildConfig(every) + InsertAliasLines() +
                   buyAlias(every.key(Action::CompoundAliasKey)) +
                   cycle(CycleMode::Names, twelve, every.key(Action::CycleForward),
                         every.key(Action::CycleBack)) +
                   chat(u"gl hf"_s, every.key(Action::ChatMessageKey), false);
    }

    void everyKeyRunsCleanly() {
        QFETCH(QStringList, script);
        QVERIFY(!script.contains(u"refused"_s));
        ConsoleSimulator simulator;
        QStringList problems = faults(simulator.runScript(script.join(u'\n')), u"script"_s);
        const QList<int> keys = simulator.state().binds.keys();
        QVERIFY(!keys.isEmpty());
        for (int key : keys) {
            const QString name = engineKeyName(key);
            // Twice round, so that a cycle's or toggle's second state is run too.
            for (int round = 0; round < 2; ++round) {
                problems << faults(simulator.press(name), u"press "_s + name);
                problems << faults(simulator.release(name), u"release "_s + name);
                if (!simulator.state().held.isEmpty())
                    problems << name + u" leaves held: "_s +
                                    simulator.state().heldButtons().join(u' ');
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // The generated name cycle starts on the first name and steps forward and back round it.
    void generatedNameCycleSteps() {
        const QStringList script =
            cycle(CycleMode::Names, {u"Ann"_s, u"Bob"_s, u"Cid"_s, u""_s}, u"F2"_s, u"F3"_s);
        ConsoleSimulator simulator;
        simulator.runScript(script.join(u'\n'));
        QStringList names{simulator.state().variable(u"name")};
        // Each press with its release: the game ignores a second press of a key held down.
        for (const QString &key : {u"F2"_s, u"F2"_s, u"F2"_s, u"F3"_s, u"F3"_s}) {
            simulator.press(key);
            simulator.release(key);
            names << simulator.state().variable(u"name");
        }
        QCOMPARE(names, (QStringList{u"Ann"_s, u"Bob"_s, u"Cid"_s, u"Ann"_s, u"Cid"_s, u"Bob"_s}));
    }
};

QTEST_GUILESS_MAIN(SimulatedScriptsTest)
#include "tst_simulatedscripts.moc"
