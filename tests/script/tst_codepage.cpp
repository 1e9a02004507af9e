#include "script/codepage.h"
#include "wording/filewording.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

QByteArray allBytes() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(static_cast<char>(b));
    return bytes;
}

} // namespace

class TestCodePage : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void everyByteRoundTrips();
    void longText_data();
    void longText();
    void tableAgreesWithQt_data();
    void tableAgreesWithQt();
    void refused_data();
    void refused();
    void refusalMessage();
};

void TestCodePage::decode_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << u"a\nb\n"_s;
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << u"a\nb\n"_s;
    QTest::newRow("lone LF") << QByteArray("a\nb\n") << u"a\nb\n"_s;
    QTest::newRow("mixed") << QByteArray("a\r\nb\rc\nd") << u"a\nb\nc\nd"_s;
    // Only CR directly followed by LF is one break; LF CR is two.
    QTest::newRow("LF CR") << QByteArray("a\n\rb") << u"a\n\nb"_s;
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << u"a\n\nb"_s;
    QTest::newRow("no final break") << QByteArray("bind x y") << u"bind x y"_s;
    QTest::newRow("NUL and controls")
        << QByteArray("a\0b\x01\x1f\x7f\t", 7) << u"a\u0000b\u0001\u001f\u007f\t"_s;
    QTest::newRow("Cyrillic") << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2 \xa8\xb8 \xb9")
                              << u"Привет Ёё №"_s;
    QTest::newRow("unassigned 0x98") << QByteArray("\x98") << u"\u0098"_s;
    QTest::newRow("no-break space") << QByteArray("a\xa0"
                                                  "b")
                                    << u"a\u00a0b"_s;
}

void TestCodePage::decode() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeScript(bytes), text);
}

void TestCodePage::encode_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("line breaks") << u"a\nb\n"_s << QByteArray("a\r\nb\r\n");
    QTest::newRow("empty lines") << u"\n\n"_s << QByteArray("\r\n\r\n");
    QTest::newRow("no final break") << u"a\nb"_s << QByteArray("a\r\nb");
    // Text not read from a file may still hold CR: it is a line break, never doubled.
    QTest::newRow("lone CR") << u"a\rb"_s << QByteArray("a\r\nb");
    QTest::newRow("CR LF") << u"a\r\nb"_s << QByteArray("a\r\nb");
    QTest::newRow("CR CR LF") << u"a\r\r\nb"_s << QByteArray("a\r\n\r\nb");
    QTest::newRow("Cyrillic") << u"Привет Ёё №\n"_s
                              << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2 \xa8\xb8 \xb9\r\n");
    QTest::newRow("punctuation") << u"„…€‰™—"_s << QByteArray("\x84\x85\x88\x89\x99\x97");
    QTest::newRow("NUL") << u"a\u0000b"_s << QByteArray("a\0b", 3);
    // Line breaks grow the output beyond one byte per character.
    QTest::newRow("only line breaks") << QString(1000, u'\n') << QByteArray("\r\n").repeated(1000);
    QTest::newRow("short lines") << u"a\rb\n"_s.repeated(500)
                                 << QByteArray("a\r\nb\r\n").repeated(500);
}

void TestCodePage::encode() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const Result<QByteArray, UnencodableCharacter> encoded = encodeScript(text);
    QVERIFY(encoded.ok());
    QCOMPARE(encoded.value(), bytes);
}

// Every byte survives decoding and encoding; only lone CR and LF become CR LF.
void TestCodePage::everyByteRoundTrips() {
    QByteArray wanted;
    for (int b = 0; b < 256; ++b)
        wanted.append(b == '\r' || b == '\n' ? QByteArray("\r\n") : QByteArray(1, char(b)));

    const QString text = decodeScript(allBytes());
    QCOMPARE(text.size(), 256);
    const Result<QByteArray, UnencodableCharacter> encoded = encodeScript(text);
    QVERIFY(encoded.ok());
    QCOMPARE(encoded.value(), wanted);
}

void TestCodePage::longText_data() {
    QTest::addColumn<QString>("text");

    // Lines of every length from 0 to 20 put each line break at every place in a run of
    // characters, so the converters' blocks of plain ASCII end at each of them.
    const auto lines = [](const QString &content, const QString &lineBreak) {
        QString text;
        for (int length = 0; length <= 20; ++length)
            text += content.left(length) + lineBreak;
        return text.repeated(2);
    };
    const QString ascii = u"bind k \"+attack\""_s;
    QTest::newRow("LF") << lines(ascii, u"\n"_s);
    QTest::newRow("CR LF") << lines(ascii, u"\r\n"_s);
    QTest::newRow("lone CR") << lines(ascii, u"\r"_s);
    QTest::newRow("CR CR LF") << lines(ascii, u"\r\r\n"_s);
    QTest::newRow("LF CR") << lines(ascii, u"\n\r"_s);
    // CR and LF in different halves of a block, found by fuzzing.
    QTest::newRow("CR LF then LF CR") << u"\r\n"_s.repeated(6) + u"\n\r\n\r"_s;
    QTest::newRow("Cyrillic") << lines(u"say Привет, Ёж №1 — ok"_s, u"\r\n"_s);
    QTest::newRow("controls") << lines(u"a\tb\u0000c\u0001d\u000bef\u000eg\u007f"_s, u"\n"_s);
    QTest::newRow("no-break space") << lines(u"name a\u00a0b\u0098c"_s, u"\n"_s);
}

// Long text converts as its characters and line breaks do one by one.
void TestCodePage::longText() {
    QFETCH(QString, text);

    QByteArray wanted;
    QString lineFeeds;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            wanted += "\r\n";
            lineFeeds += u'\n';
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            continue;
        }
        const Result<QByteArray, UnencodableCharacter> one = encodeScript(QString(c));
        QVERIFY(one.ok());
        QCOMPARE(one.value().size(), 1);
        wanted += one.value();
        lineFeeds += c;
    }

    const Result<QByteArray, UnencodableCharacter> encoded = encodeScript(text);
    QVERIFY(encoded.ok());
    QCOMPARE(encoded.value(), wanted);
    QCOMPARE(decodeScript(wanted), lineFeeds);
    // Lone CR and LF in the file read back the same as CR LF.
    QByteArray bare = wanted;
    bare.replace("\r\n", "\n");
    QCOMPARE(decodeScript(bare), lineFeeds);
    bare.replace('\n', '\r');
    QCOMPARE(decodeScript(bare), lineFeeds);
}

void TestCodePage::tableAgreesWithQt_data() {
    QTest::addColumn<int>("byte");
    for (int b = 0; b < 256; ++b) {
        if (b != '\r') // a lone CR is a line break by design
            QTest::addRow("0x%02X", b) << b;
    }
}

// Qt's own converter needs ICU; where it is missing the table still has to stand alone.
void TestCodePage::tableAgreesWithQt() {
    QFETCH(int, byte);
    QStringDecoder qtDecoder("windows-1251");
    if (!qtDecoder.isValid())
        QSKIP("This Qt build has no windows-1251 converter");
    const QByteArray bytes(1, static_cast<char>(byte));
    const QString qtText = qtDecoder.decode(bytes);
    if (byte == 0x98 && qtText != u"\u0098"_s)
        QSKIP("This Qt build maps the unassigned byte 0x98 otherwise");

    QCOMPARE(decodeScript(bytes), qtText);
    const Result<QByteArray, UnencodableCharacter> encoded = encodeScript(qtText);
    QVERIFY(encoded.ok());
    QCOMPARE(encoded.value(), byte == '\n' ? QByteArray("\r\n") : bytes);
}

void TestCodePage::refused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("line");

    QTest::newRow("first line") << u"bind x 中"_s << u"U+4E2D '中'"_s << 1;
    // Each of CR LF, CR and LF ends one line.
    QTest::newRow("later line") << u"a\r\nb\rc\nd中"_s << u"U+4E2D '中'"_s << 4;
    QTest::newRow("first of several") << u"ok\nä and 中"_s << u"U+00E4 'ä'"_s << 2;
    QTest::newRow("beyond 16 bits") << u"say 😀"_s << u"U+1F600 '😀'"_s << 1;
    QTest::newRow("C1 control") << u"\u0081"_s << u"U+0081"_s << 1;
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << u"U+D800"_s << 1;
    QTest::newRow("paragraph separator") << u"a\u2029b"_s << u"U+2029"_s << 1;
    // Deep in a long text, after runs of plain ASCII and of line breaks.
    QTest::newRow("after many lines")
        << u"bind k \"+attack\"\r\n"_s.repeated(40) + QString(17, u'\n') + u"abcdefgh中"_s
        << u"U+4E2D '中'"_s << 58;
    QTest::newRow("inside a block") << u"abcdefghijk\u00e4lmnopqrstu"_s << u"U+00E4 'ä'"_s << 1;
}

void TestCodePage::refused() {
    QFETCH(QString, text);
    QFETCH(QString, character);
    QFETCH(int, line);

    const Result<QByteArray, UnencodableCharacter> encoded = encodeScript(text);
    QVERIFY(!encoded.ok());
    QVERIFY(encoded.valueOr(QByteArray()).isEmpty());
    QCOMPARE(shownCharacter(encoded.reason().codePoint), character);
    QCOMPARE(encoded.reason().line, line);
}

void TestCodePage::refusalMessage() {
    const Result<QByteArray, UnencodableCharacter> encoded = encodeScript(u"a\nb\n中"_s);
    QVERIFY(!encoded.ok());
    QCOMPARE(unencodableText(encoded.reason()),
             u"Cannot save the script: line 3 holds the character U+4E2D '中', which the "
             u"Windows-1251 code page does not have."_s);
}

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
