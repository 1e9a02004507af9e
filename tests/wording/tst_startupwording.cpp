#include "support/translation.h"
#include "wording/startupwording.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

Q_DECLARE_METATYPE(StartupFinding)

namespace {

// A finding with every value set, so that each sentence shows the ones it takes; a "%1" in a
// value must not be taken for a place to fill.
StartupFinding finding(StartupFindingKind kind) {
    StartupFinding found;
    found.kind = kind;
    found.place = {u"cstrike/autoexec.cfg"_s, 12};
    found.name = u"F1%1"_s;
    found.value = u"say a"_s;
    found.later = {u"cstrike/config.cfg"_s, 40};
    found.laterValue = u"say b"_s;
    found.runner = u"valve.rc"_s;
    found.count = 7;
    return found;
}

} // namespace

// Every finding across the start-up's files is worded in both languages from the same values.
class StartupWordingTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void bothLanguagesSayTheValues_data() {
        QTest::addColumn<StartupFinding>("finding");
        QTest::addColumn<QStringList>("values"); // what each sentence must show
        using Kind = StartupFindingKind;
        const QString name = u"F1%1"_s;
        QTest::newRow("key replaced")
            << finding(Kind::Replaced) << QStringList{name, u"cstrike/config.cfg:40"_s};
        StartupFinding setting = finding(Kind::Replaced);
        setting.setting = SettingKind::Info;
        QTest::newRow("setting replaced") << setting
                                          << QStringList{u"setinfo "_s + name, u"say a"_s,
                                                         u"cstrike/config.cfg:40"_s, u"say b"_s};
        StartupFinding byLaunchLine = finding(Kind::Cleared);
        byLaunchLine.later = {LaunchLineSource.toString(), 3};
        QTest::newRow("cleared by the launch line") << byLaunchLine << QStringList{name, u"3"_s};
        QTest::newRow("not run") << finding(Kind::NotRun) << QStringList{u"valve.rc"_s, name};
        QTest::newRow("not run until saved")
            << finding(Kind::NotRunUntilSaved) << QStringList{u"valve.rc"_s, name};
        QTest::newRow("runner missing")
            << finding(Kind::RunnerMissing) << QStringList{u"valve.rc"_s};
        QTest::newRow("misnamed") << finding(Kind::Misnamed) << QStringList{name};
        QTest::newRow("wrong case") << finding(Kind::WrongCase) << QStringList{name};
        QTest::newRow("exec missing") << finding(Kind::ExecMissing) << QStringList{name};
        QTest::newRow("exec case differs")
            << finding(Kind::ExecCaseDiffers) << QStringList{name, u"say a"_s};
        QTest::newRow("exec bad name") << finding(Kind::ExecBadName) << QStringList{name};
        QTest::newRow("exec too big") << finding(Kind::ExecTooBig) << QStringList{name};
        QTest::newRow("launch line not run")
            << finding(Kind::LaunchNotRun) << QStringList{name, u"valve.rc"_s};
        QTest::newRow("lost on exit") << finding(Kind::LostOnExit) << QStringList{name, u"7"_s};
    }
    void bothLanguagesSayTheValues() {
        QFETCH(StartupFinding, finding);
        QFETCH(QStringList, values);
        const QString english = startupFindingSentence(finding);
        QString russian;
        {
            const testing::InstalledTranslation translation(u"ru"_s);
            russian = startupFindingSentence(finding);
        }
        QVERIFY2(english != russian, qPrintable(english));
        for (const QString &sentence : {english, russian}) {
            for (const QString &value : values)
                QVERIFY2(sentence.contains(value), qPrintable(sentence + u" lacks "_s + value));
            QVERIFY2(!sentence.contains(u"%2"_s), qPrintable(sentence));
        }
    }

    void places_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("line of a file")
            << u"cstrike/config.cfg"_s << 40 << u"cstrike/config.cfg:40"_s;
        QTest::newRow("whole file")
            << u"cstrike/autoexec.cfg.txt"_s << 0 << u"cstrike/autoexec.cfg.txt"_s;
        QTest::newRow("game start") << GameStartSource.toString() << 2 << u"the game's start"_s;
        QTest::newRow("launch line")
            << LaunchLineSource.toString() << 2 << u"the launch line (command 2)"_s;
    }
    void places() {
        QFETCH(QString, file);
        QFETCH(int, line);
        QFETCH(QString, text);
        QCOMPARE(startupPlaceText({file, line}), text);
    }
};

QTEST_GUILESS_MAIN(StartupWordingTest)
#include "tst_startupwording.moc"
