/*
 * Checks scriptNameBehindHiddenExtension. For a path whose last component is a .cfg, .cs or .rc
 * script name followed by .txt, in any case, it gives that script name without the .txt. For
 * anything else it gives an empty string. Paths split on backslashes or slashes alike, and the
 * name keeps its own case.
 */
#include "script/hiddenextension.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

class TestHiddenExtension : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void meantName_data();
    void meantName();
};

void TestHiddenExtension::meantName_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("meant");

    QTest::newRow("Notepad's autoexec") << u"autoexec.cfg.txt"_s << u"autoexec.cfg"_s;
    QTest::newRow("a .cs script") << u"mykeys.cs.txt"_s << u"mykeys.cs"_s;
    QTest::newRow("the start-up script") << u"valve.rc.txt"_s << u"valve.rc"_s;
    QTest::newRow("any case") << u"AutoExec.CFG.TXT"_s << u"AutoExec.CFG"_s;
    QTest::newRow("Windows path") << u"C:\\Sierra\\Half-Life\\cstrike\\autoexec.cfg.txt"_s
                                  << u"autoexec.cfg"_s;
    QTest::newRow("Unix path") << u"/home/p/cstrike/userconfig.cfg.txt"_s << u"userconfig.cfg"_s;
    QTest::newRow("a script") << u"autoexec.cfg"_s << QString();
    QTest::newRow("a text") << u"notes.txt"_s << QString();
    // With nothing before the first dot, there is no name left to give.
    QTest::newRow("an extension alone") << u".cfg.txt"_s << QString();
    // Only the last component counts, so a folder named this way does not.
    QTest::newRow("in a folder's name only") << u"C:\\a.cfg.txt\\notes"_s << QString();
    // The script's extension must follow a dot of its own; "cfg" run into the name is no
    // extension.
    QTest::newRow("no dot before the script's extension") << u"mycfg.txt"_s << QString();
    QTest::newRow("another hidden extension") << u"autoexec.cfg.doc"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestHiddenExtension::meantName() {
    QFETCH(QString, fileName);
    QFETCH(QString, meant);
    QCOMPARE(scriptNameBehindHiddenExtension(fileName), meant);
}

QTEST_GUILESS_MAIN(TestHiddenExtension)
#include "tst_hiddenextension.moc"
