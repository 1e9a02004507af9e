/*
 * Checks what summarizeBind makes of a bind's text against the aliases a script has defined. It
 * checks the ActionGroup the bind falls under and the label it shows. In every row the label is
 * the first command's name, without a leading plus and without its arguments.
 */
#include "console/running/bindkind.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

class BindKindTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void kindAndLabel_data() {
        QTest::addColumn<QString>("bind");
        QTest::addColumn<ActionGroup>("kind");
        QTest::addColumn<QString>("label");

        QTest::newRow("movement") << u"+forward"_s << ActionGroup::Movement << u"forward"_s;
        // The alias runs +jump and +duck, which puts the bind under Movement. Only the part before
        // the first semicolon names the label, so slot10 is not shown.
        QTest::newRow("jump-duck alias")
            << u"+Tjump;slot10"_s << ActionGroup::Movement << u"Tjump"_s;
        QTest::newRow("slot") << u"slot1"_s << ActionGroup::Weapons << u"slot1"_s;
        // The alias name gives no hint of a weapon: the group comes from the weapon_knife command
        // it runs.
        QTest::newRow("knife through an alias")
            << u"+CancelReload"_s << ActionGroup::Weapons << u"CancelReload"_s;
        QTest::newRow("buy alias") << u"buyak"_s << ActionGroup::Buy << u"buyak"_s;
        // A weapon name typed straight into the bind counts as a purchase without any alias.
        QTest::newRow("buy by name") << u"ak47"_s << ActionGroup::Buy << u"ak47"_s;
        QTest::newRow("chat") << u"say_team need backup"_s << ActionGroup::Chat << u"say_team"_s;
        // Weap counts as a cycle because each alias it points to redefines Weap. Pressing it
        // therefore alternates between TRifle and TPistol.
        QTest::newRow("toggle") << u"Weap"_s << ActionGroup::Cycles << u"Weap"_s;
        QTest::newRow("impulse") << u"impulse 100"_s << ActionGroup::Other << u"impulse"_s;
        // spin runs only itself, so summarizing it must still come to an end; it falls back to
        // Other.
        QTest::newRow("alias that calls itself") << u"spin"_s << ActionGroup::Other << u"spin"_s;
        QTest::newRow("empty") << u""_s << ActionGroup::Other << u""_s;
    }

    void kindAndLabel() {
        QFETCH(QString, bind);
        QFETCH(ActionGroup, kind);
        QFETCH(QString, label);
        ConsoleSimulator simulator;
        // Each row above relies on one of these aliases. The last line points Weap at TRifle
        // first.
        simulator.runScript(u"alias +Tjump \"+jump;+duck\"\n"
                            "alias +CancelReload \"weapon_knife\"\n"
                            "alias buyak \"buy;menuselect 4;menuselect 1\"\n"
                            "alias TPistol \"slot2;alias Weap TRifle\"\n"
                            "alias TRifle \"slot1;alias Weap TPistol\"\nalias Weap TRifle\n"
                            "alias spin \"spin\"\n"_s);
        const BindSummary summary = summarizeBind(bind, simulator.state());
        QCOMPARE(summary.kind, kind);
        QCOMPARE(summary.label, label);
    }
};

QTEST_GUILESS_MAIN(BindKindTest)
#include "tst_bindkind.moc"
