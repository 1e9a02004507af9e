#include "tools/translit.h"

#include <QTest>

using namespace quorbind;

class TranslitTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void words_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("Привет") << u"Привет"_qs << u"npuBeT"_qs;
        QTest::newRow("Щука, four characters for one letter") << u"Щука"_qs << u"LLI,yka"_qs;
        QTest::newRow("ЖЖ, nothing between") << u"ЖЖ"_qs << u">I<>I<"_qs;
        QTest::newRow("Ёё") << u"Ёё"_qs << u"Ee"_qs;
        QTest::newRow("capital А (mended)") << u"А"_qs << u"A"_qs;
        QTest::newRow("Аа") << u"Аа"_qs << u"Aa"_qs;
        QTest::newRow("Вася") << u"Вася"_qs << u"Bac9I"_qs;
        QTest::newRow("mixed latin, digits, signs")
            << u"Cs 1.3 Жук-2 /Л; \"x\"\t!"_qs << u"Cs 1.3 >I<yk-2 //I; \"x\"\t!"_qs;
        QTest::newRow("latin only") << u"Player_01 [a-z]"_qs << u"Player_01 [a-z]"_qs;
        QTest::newRow("kK, mM") << u"кКмМ"_qs << u"kKMM"_qs;
        QTest::newRow("other cyrillic of cp1251 copied")
            << u"ЂЃЄЇІЎђѓєїіў"_qs << u"ЂЃЄЇІЎђѓєїіў"_qs;
        QTest::newRow("output is not looked at again") << u"Л/"_qs << u"/I/"_qs;
        QTest::newRow("outside the BMP copied") << u"a\U0001F600б"_qs << u"a\U0001F6006"_qs;
    }
    void words() {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(transliterated(text), result);
        QString inPlace = text;
        Translit(inPlace);
        QCOMPARE(inPlace, result);
    }

    // The whole 66-letter table, letter for letter (capital А included).
    void table() {
        const QString capitals = u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_qs;
        const QString smalls = u"абвгдежзийклмнопрстуфхцчшщъыьэюя"_qs;
        const QStringList capitalStrings = {
            u"A"_qs,   u"6"_qs,    u"B"_qs,  u"r"_qs,  u"g"_qs,   u"E"_qs,  u">I<"_qs, u"3"_qs,
            u"u"_qs,   u"u`"_qs,   u"K"_qs,  u"/I"_qs, u"M"_qs,   u"H"_qs,  u"O"_qs,   u"n"_qs,
            u"P"_qs,   u"C"_qs,    u"T"_qs,  u"y"_qs,  u"oIo"_qs, u"X"_qs,  u"u,"_qs,  u"4"_qs,
            u"LLI"_qs, u"LLI,"_qs, u"`b"_qs, u"bI"_qs, u"b"_qs,   u"-)"_qs, u"I-O"_qs, u"9I"_qs};
        QStringList smallStrings = capitalStrings;
        smallStrings[0] = u"a"_qs;  // а
        smallStrings[5] = u"e"_qs;  // е
        smallStrings[10] = u"k"_qs; // к
        smallStrings[14] = u"o"_qs; // о
        smallStrings[16] = u"p"_qs; // р
        smallStrings[17] = u"c"_qs; // с
        smallStrings[21] = u"x"_qs; // х
        QCOMPARE(capitals.size(), 32);
        QCOMPARE(smalls.size(), 32);
        for (int i = 0; i < 32; ++i) {
            QCOMPARE(transliterated(capitals.mid(i, 1)), capitalStrings.at(i));
            QCOMPARE(transliterated(smalls.mid(i, 1)), smallStrings.at(i));
        }
        QCOMPARE(transliterated(capitals), capitalStrings.join(QString()));
        QCOMPARE(transliterated(smalls), smallStrings.join(QString()));
    }

    // Every code point outside the table comes back as itself.
    void everythingElseIsCopied() {
        for (char32_t code = 0; code < 0x10000; ++code) {
            if ((code >= 0x0410 && code <= 0x044F) || code == 0x0401 || code == 0x0451)
                continue;
            if (code >= 0xD800 && code <= 0xDFFF)
                continue;
            const QString text{QChar(char16_t(code))};
            if (transliterated(text) != text)
                QFAIL(qPrintable(u"U+"_qs + QString::number(uint(code), 16) + u" changed"_qs));
        }
    }
};

QTEST_APPLESS_MAIN(TranslitTest)
#include "tst_translit.moc"
