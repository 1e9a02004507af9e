#include "builder/configbuilder.h"
#include "console/running/simulator.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

Q_DECLARE_METATYPE(quorbind::Action)

// Every action the form binds, put on a key by "Create" and run as the game runs it: a press
// and a release of the key do what the action says and leave nothing behind.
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
        ConsoleSimulator console;
        console.runScript(buildConfig(settings).join(u'\n'));
        QVERIFY(console.state().heldButtons().isEmpty());

        const SimulationStep press = console.press(u"F1"_s);
        const SimulationStep release = console.release(u"F1"_s);
        QCOMPARE(press.end, SimulationStep::End::Finished);
        QCOMPARE(release.end, SimulationStep::End::Finished);
        QStringList ran; // what reaches the game, alias calls and definitions left out
        for (const SimulationStep *step : {&press, &release}) {
            for (const SimulatedCommand &command : step->commands) {
                // Every command is one the game knows: nothing goes to the server unread.
                QVERIFY2(command.outcome != CommandOutcome::SentToServer &&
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
        // A purchase opens a buy menu first.
        if (info.kind == BindKind::BuyWeapon)
            QCOMPARE(ran.first(), u"buy"_s);
        if (info.kind == BindKind::BuyEquipment)
            QCOMPARE(ran.first(), u"buyequip"_s);
    }
};

QTEST_GUILESS_MAIN(TestActionBinds)
#include "tst_actionbinds.moc"
