#include "console/tokenizer.h"

#include <QTest>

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
                words << u'[' + token.text.toString() + (token.closed ? u"]"_qs : u"!"_qs);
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

        QTest::newRow("words") << u"bind x slot1"_qs << QStringList{u"1 bind x slot1"_qs};
        QTest::newRow("semicolon ends a command")
            << u"slot1;slot2"_qs << QStringList{u"1 slot1"_qs, u"1 slot2"_qs};
        QTest::newRow("quoted semicolon stays")
            << u"bind x \"+jump;slot10\""_qs << QStringList{u"1 bind x [+jump;slot10]"_qs};
        QTest::newRow("line break ends a command")
            << u"slot1\nslot2"_qs << QStringList{u"1 slot1"_qs, u"2 slot2"_qs};
        QTest::newRow("open quote runs to the line end")
            << u"echo \"a;b\nslot1"_qs << QStringList{u"1 echo [a;b!"_qs, u"2 slot1"_qs};
        QTest::newRow("no escape character")
            << u"echo \"a\\\"b\""_qs << QStringList{u"1 echo [a\\] b\""_qs};
        QTest::newRow("quote inside a word still guards the semicolon")
            << u"echo ab\"c;d"_qs << QStringList{u"1 echo ab\"c;d"_qs};
        QTest::newRow("quoted argument then a word") << u"\"a\"b"_qs << QStringList{u"1 [a] b"_qs};
        QTest::newRow("empty quoted argument")
            << u"alias x \"\""_qs << QStringList{u"1 alias x []"_qs};
        QTest::newRow("comment at the start of an argument")
            << u"slot1 // pistol"_qs << QStringList{u"1 slot1"_qs};
        QTest::newRow("semicolon still ends a comment")
            << u"// note; slot2"_qs << QStringList{u"1 slot2"_qs};
        QTest::newRow("slashes glued to a word are part of it")
            << u"slot1//note"_qs << QStringList{u"1 slot1//note"_qs};
        QTest::newRow("slashes inside quotes")
            << u"echo \"//x\""_qs << QStringList{u"1 echo [//x]"_qs};
        QTest::newRow("control characters are white space")
            << u"slot1\tslot2\r\n\x01slot3"_qs << QStringList{u"1 slot1 slot2"_qs, u"2 slot3"_qs};
        QTest::newRow("empty lines keep the count")
            << u"a;b\n\n c"_qs << QStringList{u"1 a"_qs, u"1 b"_qs, u"3 c"_qs};
        QTest::newRow("empty text") << QString() << QStringList{};
    }

    void splitsAsTheConsole() {
        QFETCH(QString, text);
        QFETCH(QStringList, commands);
        QCOMPARE(describe(splitConsoleText(text)), commands);
    }

    void recordsHowEachCommandEnds() {
        const QList<ConsoleCommand> commands =
            splitConsoleText(u"bind;x // a \"b\n\"c\necho \"d"_qs);
        QCOMPARE(commands.size(), 4);
        QCOMPARE(commands.at(0).endedBy, ConsoleCommand::End::Semicolon);
        QCOMPARE(commands.at(0).text, u"bind"_qs);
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
        const QList<ConsoleToken> tokens = tokenizeCommand(u"name \"A B\" c"_qs);
        QCOMPARE(tokens.size(), 3);
        QCOMPARE(tokens.at(1).raw(), u"\"A B\""_qs);
        QCOMPARE(tokens.at(1).text, u"A B"_qs);
        QCOMPARE(tokens.at(2).raw(), u"c"_qs);
        const QList<ConsoleToken> open = tokenizeCommand(u"echo \"a b"_qs);
        QCOMPARE(open.at(1).raw(), u"\"a b"_qs);
    }
};

QTEST_GUILESS_MAIN(TokenizerTest)
#include "tst_tokenizer.moc"
