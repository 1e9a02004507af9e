/*
 * Checks how typed version keys become GameVersion values, and that isAtLeast orders the versions
 * from 1.3 up to Condition Zero.
 */
#include "model/gameversion.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

// Lets GameVersion serve as a QTest data column.
Q_DECLARE_METATYPE(quorbind::GameVersion)

class TestGameVersion : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void parsesTheKeysPeopleType_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("known");
        QTest::addColumn<GameVersion>("version");
        // Blanks around a key are trimmed and "cz" matches in any case. Keys with no version of
        // their own, such as 1.4, "16" or an empty string, give no value.
        QTest::newRow("1.3") << u"1.3"_s << true << GameVersion::Cs13;
        QTest::newRow("1.5") << u"1.5"_s << true << GameVersion::Cs15;
        QTest::newRow("1.6 with blanks") << u" 1.6 "_s << true << GameVersion::Cs16;
        QTest::newRow("cz") << u"cz"_s << true << GameVersion::ConditionZero;
        QTest::newRow("CZ") << u"CZ"_s << true << GameVersion::ConditionZero;
        QTest::newRow("1.4 is no version of its own") << u"1.4"_s << false << GameVersion::Cs13;
        QTest::newRow("empty") << QString() << false << GameVersion::Cs13;
        QTest::newRow("16") << u"16"_s << false << GameVersion::Cs13;
    }
    void parsesTheKeysPeopleType() {
        QFETCH(QString, key);
        QFETCH(bool, known);
        QFETCH(GameVersion, version);
        const std::optional<GameVersion> parsed = parseGameVersion(key);
        QCOMPARE(parsed.has_value(), known);
        // The version column is compared only when known is true.
        if (known)
            QCOMPARE(*parsed, version);
    }

    // isAtLeast(a, b) holds when a is b or later, with Condition Zero counted after 1.6 and 1.5
    // after 1.3.
    void laterVersionsHaveWhatEarlierOnesHave() {
        QVERIFY(isAtLeast(GameVersion::ConditionZero, GameVersion::Cs16));
        QVERIFY(isAtLeast(GameVersion::Cs16, GameVersion::Cs16));
        QVERIFY(!isAtLeast(GameVersion::Cs15, GameVersion::Cs16));
        QVERIFY(isAtLeast(GameVersion::Cs15, GameVersion::Cs13));
    }
};

QTEST_GUILESS_MAIN(TestGameVersion)
#include "tst_gameversion.moc"
