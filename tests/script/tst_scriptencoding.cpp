/*
 * Checks the script encoding functions. detectScriptEncoding picks a charset and whether a byte
 * order mark leads. decodeScript turns bytes into text with each line break as one LF.
 * encodeScript writes CR LF breaks, or reports the line and code point of a character the encoding
 * lacks. judgeScriptLikeness tells scripts from binary data under the detected encoding, and
 * measureLines counts lines and finds the first one too long. The round-trip rows tie detection,
 * decoding and encoding together, and Windows-1251 without a mark is the fallback whenever nothing
 * else fits.
 */
#include "script/scriptencoding.h"
#include "wording/filewording.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

// The second field says whether the bytes start with a byte order mark.
const ScriptEncoding Windows1251{ScriptCharset::Windows1251, false};
const ScriptEncoding Utf8{ScriptCharset::Utf8, false};
const ScriptEncoding Utf8Bom{ScriptCharset::Utf8, true};
const ScriptEncoding Utf16LE{ScriptCharset::Utf16LE, false};
const ScriptEncoding Utf16LEBom{ScriptCharset::Utf16LE, true};
const ScriptEncoding Utf16BE{ScriptCharset::Utf16BE, false};
const ScriptEncoding Utf16BEBom{ScriptCharset::Utf16BE, true};

// Builds UTF-16 by hand, one 16-bit unit per QChar, so the expected bytes do not come from the
// encoder under test. For 'ё', U+0451, little-endian gives 51 04 and big-endian gives 04 51.
QByteArray utf16(const QString &text, bool little, bool mark) {
    QByteArray bytes;
    // FF FE marks little-endian, FE FF big-endian.
    if (mark)
        bytes += little ? "\xFF\xFE" : "\xFE\xFF";
    for (const QChar c : text) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        bytes += little ? QByteArray{&low, 1} + QByteArray{&high, 1}
                        : QByteArray{&high, 1} + QByteArray{&low, 1};
    }
    return bytes;
}

} // namespace

// Lets ScriptEncoding serve as a QTest data column.
Q_DECLARE_METATYPE(quorbind::ScriptEncoding)

class TestScriptEncoding : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void detectAndRoundTrip_data();
    void detectAndRoundTrip();
    void lineBreaksBecomeCrLf_data();
    void lineBreaksBecomeCrLf();
    void gameBytesOfTheText();
    void windows1251RefusesWhatItCannotHold();
    void loneSurrogateRefusedInUtf8();
    void likeness_data();
    void likeness();
    void longLine();
};

void TestScriptEncoding::detectAndRoundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ScriptEncoding>("encoding");
    QTest::addColumn<QString>("text");

    const QString russian = u"say \"Привет, ёж\"\r\n"_s;
    // Plain ASCII is valid UTF-8 as well, yet it is detected as the Windows-1251 fallback, which
    // reads ASCII the same way.
    QTest::newRow("ASCII") << QByteArray("bind w +forward\r\n") << Windows1251
                           << u"bind w +forward\n"_s;
    QTest::newRow("Windows-1251 Cyrillic") << QByteArray("say \"\xcf\xf0\xe8\xe2\xe5\xf2\"\r\n")
                                           << Windows1251 << u"say \"Привет\"\n"_s;
    QTest::newRow("UTF-8") << russian.toUtf8() << Utf8 << u"say \"Привет, ёж\"\n"_s;
    QTest::newRow("UTF-8 with BOM")
        << "\xEF\xBB\xBF" + russian.toUtf8() << Utf8Bom << u"say \"Привет, ёж\"\n"_s;
    // Only the first mark is taken as a mark. The second is read as the character U+FEFF and
    // written back as text.
    QTest::newRow("two byte order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                        "a")
                                          << Utf8Bom << u"\ufeffa"_s;
    QTest::newRow("UTF-8 BOM, ASCII after it") << QByteArray("\xEF\xBB\xBF"
                                                             "echo a\r\n")
                                               << Utf8Bom << u"echo a\n"_s;
    QTest::newRow("UTF-16 LE with BOM")
        << utf16(russian, true, true) << Utf16LEBom << u"say \"Привет, ёж\"\n"_s;
    QTest::newRow("UTF-16 BE with BOM")
        << utf16(russian, false, true) << Utf16BEBom << u"say \"Привет, ёж\"\n"_s;
    // Without a mark, UTF-16 is recognised by the NUL bytes that ASCII characters leave in every
    // other position.
    QTest::newRow("UTF-16 LE by its NUL bytes")
        << utf16(russian, true, false) << Utf16LE << u"say \"Привет, ёж\"\n"_s;
    QTest::newRow("UTF-16 BE by its NUL bytes")
        << utf16(russian, false, false) << Utf16BE << u"say \"Привет, ёж\"\n"_s;
    // Not valid UTF-8, so the bytes stay Windows-1251, where every byte is a character.
    QTest::newRow("overlong UTF-8 form") << QByteArray("a\xC0\xAF") << Windows1251 << u"aАЇ"_s;
    // An encoded surrogate is not valid UTF-8 either, so each of its three bytes becomes one
    // Windows-1251 character.
    QTest::newRow("UTF-8 surrogate") << QByteArray("\xED\xA0\x80") << Windows1251 << u"н\u00a0Ђ"_s;
    // A lead byte with nothing after it also falls back.
    QTest::newRow("truncated UTF-8") << QByteArray("\xD0") << Windows1251 << u"Р"_s;
    // A UTF-8 mark is not enough. An invalid byte after it makes the whole file Windows-1251, and
    // the mark is read as three characters.
    QTest::newRow("BOM before invalid UTF-8")
        << QByteArray("\xEF\xBB\xBF\xFF") << Windows1251 << u"п»їя"_s;
    // An odd length cannot be UTF-16, so the UTF-16 mark is read as two Windows-1251 characters.
    QTest::newRow("UTF-16 mark, odd length") << QByteArray("\xFF\xFE"
                                                           "a")
                                             << Windows1251 << u"яюa"_s;
    // Empty bytes are detected as the fallback and round-trip to empty.
    QTest::newRow("empty") << QByteArray() << Windows1251 << QString();
}

// Each encoding is recognised, read to the text shown, and written back to the same bytes.
void TestScriptEncoding::detectAndRoundTrip() {
    QFETCH(QByteArray, bytes);
    QFETCH(ScriptEncoding, encoding);
    QFETCH(QString, text);

    QCOMPARE(detectScriptEncoding(bytes), encoding);
    QCOMPARE(decodeScript(bytes, encoding), text);
    // Encoding the decoded text must give back the exact bytes, mark and CR LF included. So every
    // row's bytes use CR LF or no line break at all.
    const Result<QByteArray, UnencodableCharacter> encoded = encodeScript(text, encoding);
    QVERIFY(encoded.ok());
    QCOMPARE(encoded.value(), bytes);
}

void TestScriptEncoding::lineBreaksBecomeCrLf_data() {
    QTest::addColumn<ScriptEncoding>("encoding");
    for (const ScriptEncoding &e : {Windows1251, Utf8, Utf8Bom, Utf16LE, Utf16BEBom})
        QTest::newRow(qPrintable(encodingName(e))) << e;
}

// Every kind of line break reads as "\n" and is written as CR LF, in every encoding.
void TestScriptEncoding::lineBreaksBecomeCrLf() {
    QFETCH(ScriptEncoding, encoding);
    // CR LF, a lone CR, and two lone LFs in a row, plus a Cyrillic letter so the bytes differ
    // between charsets.
    const QString mixed = u"a\r\nб\rc\n\nd"_s;
    // value() is taken directly, since every charset here holds these characters.
    const QByteArray bytes = encodeScript(mixed, encoding).value();
    QCOMPARE(decodeScript(bytes, encoding), u"a\nб\nc\n\nd"_s);
    // The mixed breaks give exactly the bytes of the same text written with CR LF everywhere.
    QCOMPARE(bytes, encodeScript(u"a\r\nб\r\nc\r\n\r\nd"_s, encoding).value());
}

// What the game reads: a BOM and UTF-8 letters are bytes of 0x80 and above.
void TestScriptEncoding::gameBytesOfTheText() {
    QCOMPARE(encodeScript(u"say ё\n"_s, Utf8Bom).value(),
             QByteArray("\xEF\xBB\xBFsay \xD1\x91\r\n"));
    // In Windows-1251 the same letter is a single byte.
    QCOMPARE(encodeScript(u"say ё\n"_s, Windows1251).value(), QByteArray("say \xB8\r\n"));
    // With no mark, UTF-16 LE output is just the two bytes of the one unit.
    QCOMPARE(encodeScript(u"ё"_s, Utf16LE).value(), QByteArray("\x51\x04", 2));
}

void TestScriptEncoding::windows1251RefusesWhatItCannotHold() {
    const Result<QByteArray, UnencodableCharacter> refused =
        encodeScript(u"a\nb 中"_s, Windows1251);
    QVERIFY(!refused.ok());
    QCOMPARE(refused.reason().line, 2);
    // UTF-8 holds the character, so the same text encodes there.
    QVERIFY(encodeScript(u"a\nb 中"_s, Utf8).ok());
}

void TestScriptEncoding::loneSurrogateRefusedInUtf8() {
    const QString text = u"ok 😀\nbad "_s + QChar(0xD800);
    const Result<QByteArray, UnencodableCharacter> encoded = encodeScript(text, Utf8);
    QVERIFY(!encoded.ok());
    QCOMPARE(encoded.reason().line, 2);
    QCOMPARE(encoded.reason().codePoint, char32_t(0xD800));
}

void TestScriptEncoding::likeness_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ScriptLikeness>("likeness");

    // A tab and an escape sequence do not make a text binary.
    QTest::newRow("script") << QByteArray("bind w +forward\r\n\techo\x1b[0m\r\n")
                            << ScriptLikeness::Script;
    QTest::newRow("NUL byte") << QByteArray("bind w +forward\0\r\n", 18)
                              << ScriptLikeness::BinaryNulBytes;
    // 16 KiB of 'a' with one NUL at 12,288. The row expects a NUL that far in to go unseen, so the
    // bytes still count as a script.
    QByteArray late(16 * 1024, 'a');
    late[12 * 1024] = '\0';
    QTest::newRow("NUL byte after the first kilobytes") << late << ScriptLikeness::Script;
    QTest::newRow("control characters") << QByteArray("\x01\x02\x03\x04"
                                                      "ab\x05")
                                        << ScriptLikeness::ControlCharacters;
    // In UTF-16 the NUL bytes of ASCII are part of the encoding and do not count; a NUL character
    // does.
    QTest::newRow("UTF-16 script")
        << utf16(u"bind w +forward\r\n"_s, true, true) << ScriptLikeness::Script;
    QTest::newRow("UTF-16 with a NUL character")
        << utf16(u"bind"_s + QChar(0), true, true) << ScriptLikeness::BinaryNulBytes;
}

void TestScriptEncoding::likeness() {
    QFETCH(QByteArray, bytes);
    QFETCH(ScriptLikeness, likeness);
    // Likeness is judged under the detected encoding, which is what lets UTF-16 pass.
    QCOMPARE(judgeScriptLikeness(bytes, detectScriptEncoding(bytes)), likeness);
}

void TestScriptEncoding::longLine() {
    const QString limit(MaxLineLength, u'x');
    // Four lines: "a", the long line, "b", and the empty line after the final LF. A line of
    // exactly MaxLineLength fits, and firstTooLong.line of 0 means none was found.
    const TextLines fits = measureLines(u"a\n"_s + limit + u"\nb\n"_s);
    QCOMPARE(fits.count, 4);
    QCOMPARE(fits.firstTooLong.line, 0);
    const TextLines found = measureLines(u"a\nb\n"_s + limit + u"yz\n"_s + limit + u'x');
    QCOMPARE(found.count, 4);
    QCOMPARE(found.firstTooLong.line, 3);
    QCOMPARE(found.firstTooLong.length, MaxLineLength + 2);
    QCOMPARE(measureLines(limit + u'x').firstTooLong.line, 1);
    // Even empty text counts as one line.
    QCOMPARE(measureLines(QString()).count, 1);
}

QTEST_GUILESS_MAIN(TestScriptEncoding)
#include "tst_scriptencoding.moc"
