#include "tools/chatbind.h"

#include <QTest>

using namespace quorbind;

class ChatBindTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void refusals_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("key");
        QTest::newRow("empty message") << QString() << u"k"_qs;
        QTest::newRow("semicolon") << u"gg;quit"_qs << u"k"_qs;
        QTest::newRow("only a semicolon") << u";"_qs << u"k"_qs;
        QTest::newRow("double slash") << u"see http://x"_qs << u"k"_qs;
        QTest::newRow("only a double slash") << u"//"_qs << u"k"_qs;
        QTest::newRow("no key") << u"gg"_qs << QString();
    }
    void refusals() {
        QFETCH(QString, message);
        QFETCH(QString, key);
        QVERIFY(!chatBind(message, key, false).has_value());
        QVERIFY(!chatBind(message, key, true).has_value());
    }

    // The game would drop the first words, so no line is written, and the reason says what the
    // game would send.
    void refusesMessagesWhoseFirstWordsTheGameDrops_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("sent");
        QTest::newRow("all Cyrillic") << u"Привет всем"_qs << QString();
        QTest::newRow("Cyrillic, then ASCII") << u" Привет gg"_qs << u"gg"_qs;
        QTest::newRow("Cyrillic, then a comma") << u"Привет, друг"_qs << u", друг"_qs;
    }
    void refusesMessagesWhoseFirstWordsTheGameDrops() {
        QFETCH(QString, message);
        QFETCH(QString, sent);
        QVERIFY(!chatBind(message, u"k"_qs, false).has_value());
        QCOMPARE(chatBindRefusal(message, u"k"_qs), ChatRefusal::FirstWordsDropped);
        QCOMPARE(sentChatText(message), sent);
    }

    void lines_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("team");
        QTest::addColumn<QString>("line");
        QTest::newRow("to all") << u"gg"_qs << u"k"_qs << false << u"bind \"k\" \"say gg\""_qs;
        QTest::newRow("to team") << u"gg"_qs << u"k"_qs << true << u"bind \"k\" \"say_team gg\""_qs;
        QTest::newRow("quotes and outer blanks kept")
            << u"  he said \"rush B\"  "_qs << u"F3"_qs << false
            << u"bind \"F3\" \"say   he said \"rush B\"  \""_qs;
        QTest::newRow("only a blank")
            << u" "_qs << u"k"_qs << true << u"bind \"k\" \"say_team  \""_qs;
        QTest::newRow("single slashes pass")
            << u"a/b/c/"_qs << u"/"_qs << false << u"bind \"/\" \"say a/b/c/\""_qs;
        QTest::newRow("cyrillic after an ASCII word unchanged")
            << u"gl Привет"_qs << u"MOUSE2"_qs << false << u"bind \"MOUSE2\" \"say gl Привет\""_qs;
        QTest::newRow("cyrillic after a sign unchanged")
            << u"- Привет"_qs << u"k"_qs << true << u"bind \"k\" \"say_team - Привет\""_qs;
        QTest::newRow("backslash key")
            << u"x"_qs << u"\\"_qs << false << u"bind \"\\\" \"say x\""_qs;
    }
    void lines() {
        QFETCH(QString, message);
        QFETCH(QString, key);
        QFETCH(bool, team);
        QFETCH(QString, line);
        const std::optional<QString> result = chatBind(message, key, team);
        QVERIFY(result.has_value());
        QCOMPARE(*result, line);
    }
};

QTEST_APPLESS_MAIN(ChatBindTest)
#include "tst_chatbind.moc"
