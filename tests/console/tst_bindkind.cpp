#include "console/bindkind.h"

#include <QTest>

using namespace quorbind;

class BindKindTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void kindAndLabel_data() {
        QTest::addColumn<QString>("bind");
        QTest::addColumn<BindKind>("kind");
        QTest::addColumn<QString>("label");

        QTest::newRow("movement") << u"+forward"_qs << BindKind::Movement << u"forward"_qs;
        QTest::newRow("jump-duck alias")
            << u"+Tjump;slot10"_qs << BindKind::Movement << u"Tjump"_qs;
        QTest::newRow("slot") << u"slot1"_qs << BindKind::Weapons << u"slot1"_qs;
        QTest::newRow("knife through an alias")
            << u"+CancelReload"_qs << BindKind::Weapons << u"CancelR\u2026"_qs;
        QTest::newRow("buy alias") << u"buyak"_qs << BindKind::Buy << u"buyak"_qs;
        QTest::newRow("chat") << u"say_team need backup"_qs << BindKind::Chat << u"say_team"_qs;
        QTest::newRow("toggle") << u"Weap"_qs << BindKind::Cycle << u"Weap"_qs;
        QTest::newRow("impulse") << u"impulse 100"_qs << BindKind::Other << u"impulse"_qs;
        QTest::newRow("alias that calls itself") << u"spin"_qs << BindKind::Other << u"spin"_qs;
        QTest::newRow("empty") << u""_qs << BindKind::Other << u""_qs;
    }

    void kindAndLabel() {
        QFETCH(QString, bind);
        QFETCH(BindKind, kind);
        QFETCH(QString, label);
        ConsoleSimulator simulator;
        simulator.runScript(u"alias +Tjump \"+jump;+duck\"\n"
                            "alias +CancelReload \"weapon_knife\"\n"
                            "alias buyak \"buy;menuselect 4;menuselect 1\"\n"
                            "alias TPistol \"slot2;alias Weap TRifle\"\n"
                            "alias TRifle \"slot1;alias Weap TPistol\"\nalias Weap TRifle\n"
                            "alias spin \"spin\"\n"_qs);
        const BindSummary summary = summarizeBind(bind, simulator.state());
        QCOMPARE(summary.kind, kind);
        QCOMPARE(summary.label, label);
    }
};

QTEST_GUILESS_MAIN(BindKindTest)
#include "tst_bindkind.moc"
