/*
 * Checks the console text reader against the console's own splitting rules. It exercises
 * splitConsoleText for whole texts, readArguments for the argument limits of one command,
 * CommandSplitter for the byte limit of a command, ConsoleText for turning file bytes or edited
 * text into readable text, and tokenizeCommand for raw token text. Most cases are table-driven: a
 * _data slot lists inputs and expected results, and the matching slot fetches each row. describe
 * flattens parsed commands into short strings, so a whole split compares as one list.
 */
#include "console/reading/tokenizer.h"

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
            // A quoted token shows its text in brackets. It closes with "]" when its quote was
            // closed and with "!" when the line or text ended first, so "echo \"a;b\nslot1" gives
            // "[a;b!".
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
        // There is no backslash escape. The second quote closes [a\], and the last quote opens
        // nothing because it sits inside the word b, so b" stays a plain word.
        QTest::newRow("no escape character")
            << u"echo \"a\\\"b\""_s << QStringList{u"1 echo [a\\] b\""_s};
        QTest::newRow("quote inside a word still guards the semicolon")
            << u"echo ab\"c;d"_s << QStringList{u"1 echo ab\"c;d"_s};
        // A closing quote ends its token even with no blank after it, so b starts a new word.
        QTest::newRow("quoted argument then a word") << u"\"a\"b"_s << QStringList{u"1 [a] b"_s};
        QTest::newRow("empty quoted argument")
            << u"alias x \"\""_s << QStringList{u"1 alias x []"_s};
        // "//" starts a comment only where a new argument would begin. Glued to a word it belongs
        // to that word, and inside quotes it belongs to the quoted text.
        QTest::newRow("comment at the start of an argument")
            << u"slot1 // pistol"_s << QStringList{u"1 slot1"_s};
        // The comment runs only to the next semicolon, so slot2 is still read as a command.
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
        // A character of 0x80 or more is skipped where an argument would start, so a word made
        // only of such characters vanishes. Once a word has started they stay in it, as in xé.
        QTest::newRow("bytes of 0x80 or more are skipped where an argument starts")
            << u"say \u041f\u0440\u0438\u0432\u0435\u0442"_s << QStringList{u"1 say"_s};
        QTest::newRow("bytes of 0x80 or more are kept inside a word")
            << u"say hi \u043c\u0438\u0440 x\u00e9"_s << QStringList{u"1 say hi x\u00e9"_s};
        QTest::newRow("skipped bytes before a word")
            << u"say \u043f\u0440hi"_s << QStringList{u"1 say hi"_s};
        // Outside quotes, the apostrophe, braces, parentheses, comma and colon each form a token
        // of their own, so O'Neil splits into three tokens.
        QTest::newRow("single-character tokens")
            << u"name O'Neil"_s << QStringList{u"1 name O ' Neil"_s};
        QTest::newRow("every single-character token")
            << u"a{b}c(d)e,f:g"_s << QStringList{u"1 a { b } c ( d ) e , f : g"_s};
        QTest::newRow("single-character tokens stay inside quotes")
            << u"name \"O'Neil, Jr\""_s << QStringList{u"1 name [O'Neil, Jr]"_s};
        // "//" right after "(" still starts a comment, because the "(" token leaves the reader
        // where a new argument begins.
        QTest::newRow("comment right after a single-character token")
            << u"alias a b(//c"_s << QStringList{u"1 alias a b ("_s};
        // Nothing after the NUL is read, neither slot3 nor the later line.
        QTest::newRow("NUL ends the text")
            << u"slot1\nslot2\u0000slot3\nslot4"_s << QStringList{u"1 slot1"_s, u"2 slot2"_s};
        QTest::newRow("CR is a blank")
            << u"slot1\r\nbind x\r"_s << QStringList{u"1 slot1"_s, u"2 bind x"_s};
    }

    void splitsAsTheConsole() {
        QFETCH(QString, text);
        QFETCH(QStringList, commands);
        QCOMPARE(describe(splitConsoleText(text)), commands);
    }

    void recordsHowEachCommandEnds() {
        // The four commands end by semicolon, line break, line break and end of text, in that
        // order.
        const QList<ConsoleCommand> commands =
            splitConsoleText(u"bind;x // a \"b\n\"c\necho \"d"_s);
        QCOMPARE(commands.size(), 4);
        QCOMPARE(commands.at(0).endedBy, ConsoleCommand::End::Semicolon);
        QCOMPARE(commands.at(0).text, u"bind"_s);
        QCOMPARE(commands.at(1).endedBy, ConsoleCommand::End::LineBreak);
        // commentAt and openQuoteAt count from the start of the command's own text, not the whole
        // input: in x // a "b the slashes start at 2 and the quote sits at 7, and -1 means none.
        QCOMPARE(commands.at(1).commentAt, 2);
        // The quote opened inside the comment is still open where the line ends.
        QCOMPARE(commands.at(1).openQuoteAt, 7);
        QCOMPARE(commands.at(2).openQuoteAt, 0);
        QCOMPARE(commands.at(2).commentAt, -1);
        QCOMPARE(commands.at(3).endedBy, ConsoleCommand::End::EndOfText);
        QCOMPARE(commands.at(3).line, 3);
        QCOMPARE(commands.at(3).openQuoteAt, 5);
    }

    // Each row builds "echo", an argument of length x's, then "after". A kept argument leaves 3
    // arguments; a dropped one leaves only "echo", because "after" goes with it. Surrounding
    // quotes don't count toward the 514-byte limit.
    void dropsAnArgumentTooLongWithEveryLaterOne_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("quoted");
        QTest::addColumn<int>("arguments");

        QTest::newRow("514 bytes are kept") << 514 << false << 3;
        QTest::newRow("515 bytes are dropped") << 515 << false << 1;
        QTest::newRow("quotes do not count") << 514 << true << 3;
        QTest::newRow("quoted 515 bytes are dropped") << 515 << true << 1;
    }

    void dropsAnArgumentTooLongWithEveryLaterOne() {
        QFETCH(int, length);
        QFETCH(bool, quoted);
        QFETCH(int, arguments);
        const QString argument = QString(length, u'x');
        const QString command =
            u"echo "_s + (quoted ? u'"' + argument + u'"' : argument) + u" after"_s;
        std::vector<ConsoleToken> tokens;
        const ArgumentsRead read = readArguments(command, tokens);
        QCOMPARE(int(tokens.size()), arguments);
        // droppedLongArgument and a non-negative droppedAt are set together, and only when an
        // argument was dropped.
        QCOMPARE(read.droppedLongArgument, arguments == 1);
        QCOMPARE(read.droppedAt >= 0, arguments == 1);
    }

    void countsBytesOfTheFileEncoding() {
        // 300 two-byte characters after an ASCII one: 601 bytes in UTF-8, 301 in Windows-1251.
        const QString command = u"echo x"_s + QString(300, QChar(0x0436));
        std::vector<ConsoleToken> tokens;
        // In Windows-1251 the argument is 301 bytes, within 514, so nothing is dropped and
        // droppedAt stays -1; in UTF-8 it is 601 bytes and is dropped.
        QCOMPARE(readArguments(command, tokens, ConsoleEncoding::Windows1251).droppedAt, -1);
        tokens.clear();
        QVERIFY(readArguments(command, tokens, ConsoleEncoding::Utf8).droppedLongArgument);
    }

    void readsEightyArgumentsAtMost() {
        std::vector<ConsoleToken> tokens;
        // "echo" plus 85 "a" makes 86 arguments. Reading stops at 80, which gives a positive
        // droppedAt but no droppedLongArgument, since no single argument was too long.
        const ArgumentsRead read = readArguments(u"echo"_s + u" a"_s.repeated(85), tokens);
        QCOMPARE(int(tokens.size()), 80);
        QVERIFY(read.droppedAt > 0);
        QVERIFY(!read.droppedLongArgument);
    }

    // A command holds at most 1023 bytes: "echo " plus 1018 letters fills it exactly.
    void cutsACommandOverTheLimit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("commands");

        const QString kept = u"echo "_s + QString(1018, u'a'); // 1023 bytes
        QTest::newRow("1023 bytes stay one command") << kept << QStringList{kept};
        // X is the 1024th byte; it is lost, and slot1 is read as a command of its own.
        QTest::newRow("the next byte is lost, the rest is a command")
            << kept + u"Xslot1"_s << QStringList{kept, u"slot1"_s};
        // The tail counts its quotes afresh: the ";" after the quote is now inside quotes.
        QTest::newRow("the tail counts its quotes afresh")
            << u"echo \""_s + QString(1017, u'a') + u"\"b\";c"_s
            << QStringList{u"echo \""_s + QString(1017, u'a'), u"b\";c"_s};
    }

    void cutsACommandOverTheLimit() {
        QFETCH(QString, text);
        QFETCH(QStringList, commands);
        CommandSplitter splitter(text);
        CommandSpan span;
        QStringList found;
        // next fills span with the following command and returns false once the text is used up.
        while (splitter.next(span))
            found << span.text.toString();
        QCOMPARE(found, commands);
    }

    void readsTheFileBytes() {
        // CR stays, so that it counts towards the command's length; NUL ends the file.
        const ConsoleText text =
            ConsoleText::fromBytes(QByteArray("say \xcf\xf0\xe8\r\nslot1\0slot2", 20));
        // Each high byte becomes one character, and the CR before the LF is kept.
        QCOMPARE(text.text, u"say \u041f\u0440\u0438\r\nslot1"_s);
        // nulLine is the line holding the NUL. ignoredBytes counts the NUL and the five bytes
        // after it, and bytes is the whole input length, 20, ignored bytes included.
        QCOMPARE(text.nulLine, 2);
        QCOMPARE(text.ignoredBytes, 6);
        QCOMPARE(text.bytes, 20);
        // fromText turns LF into CR LF, as a file holds it, and a text holding 中 gets the UTF-8
        // encoding.
        QCOMPARE(ConsoleText::fromText(u"a\nb"_s).text, u"a\r\nb"_s);
        QCOMPARE(ConsoleText::fromText(u"\u4e2d"_s).encoding, ConsoleEncoding::Utf8);
    }

    // raw() gives a token as written, quotes included, while text drops them. An unclosed quote
    // keeps its opening quote in raw().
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

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TokenizerTest)
#include "tst_tokenizer.moc"
