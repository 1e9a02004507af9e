#include "builder/configbuilder.h"
#include "console/running/simulator.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

Q_DECLARE_METATYPE(quorbind::Action)

// Every action the form binds, put on a key by "Create" for the first version that has it and
// run as the game runs it: a press and a release of the key do what the action says and leave
// nothing behind.
class TestActionBinds : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void keyDoesWhatItsActionSays_data() {
        QTest::addColumn<Action>("action");
        for (const ActionInfo &action : actions())
            if (action.kind != BindKind::ByTool)
                QTest::newRow(qPrintable(QString::fromUtf8(action.caption.label).trimmed()))
                    << action.id;
    }
    void keyDoesWhatItsActionSays() {
        QFETCH(Action, action);
        const ActionInfo &info = actionInfo(action);
        Settings settings;
        settings.keys.insert(action, u"F1"_s);
        settings.game = info.since;
        ConsoleSimulator console;
        console.setGame(ScriptGame{GoldSrcGame::CounterStrike, info.since});
        console.runScript(buildConfig(settings).join(u'\n'));
        QVERIFY(console.state().heldButtons().isEmpty());

        const SimulationStep press = console.press(u"F1"_s);
        const SimulationStep release = console.release(u"F1"_s);
        QCOMPARE(press.end, SimulationStep::End::Finished);
        QCOMPARE(release.end, SimulationStep::End::Finished);
        QStringList ran; // what reaches the game, alias calls and definitions left out
        for (const SimulationStep *step : {&press, &release}) {
            for (const SimulatedCommand &command : step->commands) {
                // Every command is one the game knows: nothing goes to the server unread, but
                // for a radio message by name, which the game's code takes as its last resort.
                const bool radioByName = info.group == ActionGroup::Chat &&
                                         info.since != GameVersion::Cs13 &&
                                         command.text == info.argument;
                QVERIFY2((command.outcome != CommandOutcome::SentToServer || radioByName) &&
                             command.outcome != CommandOutcome::Refused,
                         qPrintable(command.text));
                if (command.outcome != CommandOutcome::RanAlias &&
                    command.outcome != CommandOutcome::DefinedAlias)
                    ran << command.text.section(u' ', 0, 0).toLower();
            }
        }
        QVERIFY(!ran.isEmpty());
        // Nothing stays held, and every button pressed is let go on release.
        QVERIFY(console.state().heldButtons().isEmpty());
        for (const QString &command : ran)
            if (command.startsWith(u'+'))
                QVERIFY2(ran.contains(u'-' + command.mid(1)), qPrintable(command));

        // A command the bind names itself, not through an alias the script defines, is what
        // runs first.
        QString first = info.argument.toString().remove(u'"').section(u';', 0, 0).toLower();
        if (!first.isEmpty() && !console.state().alias(first))
            QCOMPARE(ran.first(), first.section(u' ', 0, 0));
        // A purchase opens a buy menu first, or from 1.6 on names its item; either buys it.
        if (info.kind == BindKind::BuyWeapon || info.kind == BindKind::BuyEquipment) {
            if (hasDirectBuyNames(info.since))
                QCOMPARE(ran.first(), writtenName(info.buys.items[0]));
            else
                QCOMPARE(ran.first(), info.kind == BindKind::BuyWeapon ? u"buy"_s : u"buyequip"_s);
            QVERIFY(!press.purchases.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestActionBinds)
#include "tst_actionbinds.moc"
