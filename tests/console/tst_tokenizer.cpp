#include "console/tokenizer.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

// "line word word [quoted] [unclosed!" for every command that holds arguments.
QStringList describe(const QList<ConsoleCommand> &commands) {
    QStringList result;
    for (const ConsoleCommand &command : commands) {
        if (command.isEmpty())
            continue;
        QStringList words{QString::number(command.line)};
        for (const ConsoleToken &token : command.tokens) {
            if (!token.quoted)
                words << token.text.toString();
            else
                words << u'[' + token.text.toString() + (token.closed ? u"]"_s : u"!"_s);
        }
        result << words.join(u' ');
    }
    return result;
}

} // namespace

class TokenizerTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void splitsAsTheConsole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("commands");

        QTest::newRow("words") << u"bind x slot1"_s << QStringList{u"1 bind x slot1"_s};
        QTest::newRow("semicolon ends a command")
            << u"slot1;slot2"_s << QStringList{u"1 slot1"_s, u"1 slot2"_s};
        QTest::newRow("quoted semicolon stays")
            << u"bind x \"+jump;slot10\""_s << QStringList{u"1 bind x [+jump;slot10]"_s};
        QTest::newRow("line break ends a command")
            << u"slot1\nslot2"_s << QStringList{u"1 slot1"_s, u"2 slot2"_s};
        QTest::newRow("open quote runs to the line end")
            << u"echo \"a;b\nslot1"_s << QStringList{u"1 echo [a;b!"_s, u"2 slot1"_s};
        QTest::newRow("no escape character")
            << u"echo \"a\\\"b\""_s << QStringList{u"1 echo [a\\] b\""_s};
        QTest::newRow("quote inside a word still guards the semicolon")
            << u"echo ab\"c;d"_s << QStringList{u"1 echo ab\"c;d"_s};
        QTest::newRow("quoted argument then a word") << u"\"a\"b"_s << QStringList{u"1 [a] b"_s};
        QTest::newRow("empty quoted argument")
            << u"alias x \"\""_s << QStringList{u"1 alias x []"_s};
        QTest::newRow("comment at the start of an argument")
            << u"slot1 // pistol"_s << QStringList{u"1 slot1"_s};
        QTest::newRow("semicolon still ends a comment")
            << u"// note; slot2"_s << QStringList{u"1 slot2"_s};
        QTest::newRow("slashes glued to a word are part of it")
            << u"slot1//note"_s << QStringList{u"1 slot1//note"_s};
        QTest::newRow("slashes inside quotes")
            << u"echo \"//x\""_s << QStringList{u"1 echo [//x]"_s};
        QTest::newRow("control characters are white space")
            << u"slot1\tslot2\r\n\x01slot3"_s << QStringList{u"1 slot1 slot2"_s, u"2 slot3"_s};
        QTest::newRow("empty lines keep the count")
            << u"a;b\n\n c"_s << QStringList{u"1 a"_s, u"1 b"_s, u"3 c"_s};
        QTest::newRow("empty text") << QString() << QStringList{};
    }

    void splitsAsTheConsole() {
        QFETCH(QString, text);
        QFETCH(QStringList, commands);
        QCOMPARE(describe(splitConsoleText(text)), commands);
    }

    void recordsHowEachCommandEnds() {
        const QList<ConsoleCommand> commands =
            splitConsoleText(u"bind;x // a \"b\n\"c\necho \"d"_s);
        QCOMPARE(commands.size(), 4);
        QCOMPARE(commands.at(0).endedBy, ConsoleCommand::End::Semicolon);
        QCOMPARE(commands.at(0).text, u"bind"_s);
        QCOMPARE(commands.at(1).endedBy, ConsoleCommand::End::LineBreak);
        QCOMPARE(commands.at(1).commentAt, 2);
        // The quote opened inside the comment is still open where the line ends.
        QCOMPARE(commands.at(1).openQuoteAt, 7);
        QCOMPARE(commands.at(2).openQuoteAt, 0);
        QCOMPARE(commands.at(2).commentAt, -1);
        QCOMPARE(commands.at(3).endedBy, ConsoleCommand::End::EndOfText);
        QCOMPARE(commands.at(3).line, 3);
        QCOMPARE(commands.at(3).openQuoteAt, 5);
    }

    void rawKeepsTheQuotes() {
        const QList<ConsoleToken> tokens = tokenizeCommand(u"name \"A B\" c"_s);
        QCOMPARE(tokens.size(), 3);
        QCOMPARE(tokens.at(1).raw(), u"\"A B\""_s);
        QCOMPARE(tokens.at(1).text, u"A B"_s);
        QCOMPARE(tokens.at(2).raw(), u"c"_s);
        const QList<ConsoleToken> open = tokenizeCommand(u"echo \"a b"_s);
        QCOMPARE(open.at(1).raw(), u"\"a b"_s);
    }
};

QTEST_GUILESS_MAIN(TokenizerTest)
#include "tst_tokenizer.moc"
