/*
 * Tests chatBind, which either makes a single bind line that says a message to all (team false) or
 * to the team (team true), or refuses with a ChatRefusal. It also tests sentChatText, which gives
 * the part of a message the game would send. Refusals cover an empty message, a semicolon, a
 * double slash, a missing key, and messages whose leading Cyrillic words would be dropped.
 */
#include "tools/chatbind.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

class ChatBindTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Every refusal row must be refused in both chat modes.
    void refusals_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("key");
        QTest::newRow("empty message") << QString() << u"k"_s;
        QTest::newRow("semicolon") << u"gg;quit"_s << u"k"_s;
        QTest::newRow("only a semicolon") << u";"_s << u"k"_s;
        // A double slash refuses the message even inside text, but single slashes pass (row
        // "single slashes pass").
        QTest::newRow("double slash") << u"see http://x"_s << u"k"_s;
        QTest::newRow("only a double slash") << u"//"_s << u"k"_s;
        QTest::newRow("no key") << u"gg"_s << QString();
    }
    void refusals() {
        QFETCH(QString, message);
        QFETCH(QString, key);
        QVERIFY(!chatBind(message, key, false).ok());
        QVERIFY(!chatBind(message, key, true).ok());
    }

    // The game would drop the first words, so no line is written, and the reason says what the
    // game would send.
    void refusesMessagesWhoseFirstWordsTheGameDrops_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("sent");
        // Examples of sentChatText: an all-Cyrillic message sends nothing. " Привет gg" loses the
        // blank, the word and the blank after it. "Привет, друг" keeps the comma and all that
        // follows.
        QTest::newRow("all Cyrillic") << u"Привет всем"_s << QString();
        QTest::newRow("Cyrillic, then ASCII") << u" Привет gg"_s << u"gg"_s;
        QTest::newRow("Cyrillic, then a comma") << u"Привет, друг"_s << u", друг"_s;
    }
    void refusesMessagesWhoseFirstWordsTheGameDrops() {
        QFETCH(QString, message);
        QFETCH(QString, sent);
        QVERIFY(!chatBind(message, u"k"_s, false).ok());
        // reason() tells this refusal apart from the others, so the window can say why.
        QCOMPARE(chatBind(message, u"k"_s, false).reason(), ChatRefusal::FirstWordsDropped);
        QCOMPARE(sentChatText(message), sent);
    }

    void lines_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("team");
        QTest::addColumn<QString>("line");
        QTest::newRow("to all") << u"gg"_s << u"k"_s << false << u"bind \"k\" \"say gg\""_s;
        QTest::newRow("to team") << u"gg"_s << u"k"_s << true << u"bind \"k\" \"say_team gg\""_s;
        // The message is copied verbatim between "say " and the closing quote, inner quotes and
        // outer blanks included.
        QTest::newRow("quotes and outer blanks kept")
            << u"  he said \"rush B\"  "_s << u"F3"_s << false
            << u"bind \"F3\" \"say   he said \"rush B\"  \""_s;
        // A single blank is a valid message and is written after "say_team ".
        QTest::newRow("only a blank") << u" "_s << u"k"_s << true << u"bind \"k\" \"say_team  \""_s;
        QTest::newRow("single slashes pass")
            << u"a/b/c/"_s << u"/"_s << false << u"bind \"/\" \"say a/b/c/\""_s;
        // Cyrillic is kept unchanged once an ASCII word or a sign comes first.
        QTest::newRow("cyrillic after an ASCII word unchanged")
            << u"gl Привет"_s << u"MOUSE2"_s << false << u"bind \"MOUSE2\" \"say gl Привет\""_s;
        QTest::newRow("cyrillic after a sign unchanged")
            << u"- Привет"_s << u"k"_s << true << u"bind \"k\" \"say_team - Привет\""_s;
        // The key is quoted as given; a backslash key is not escaped.
        QTest::newRow("backslash key") << u"x"_s << u"\\"_s << false << u"bind \"\\\" \"say x\""_s;
    }
    void lines() {
        QFETCH(QString, message);
        QFETCH(QString, key);
        QFETCH(bool, team);
        QFETCH(QString, line);
        const Result<QString, ChatRefusal> result = chatBind(message, key, team);
        QVERIFY(result.ok());
        QCOMPARE(*result, line);
    }
};

QTEST_APPLESS_MAIN(ChatBindTest)
#include "tst_chatbind.moc"
