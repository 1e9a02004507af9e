/*
 * Tests transliterated, which returns a rewritten copy, and Translit, which rewrites its argument
 * in place. Both replace each of the 66 Russian letters with one to four characters that look like
 * it, and copy every other code point. words runs both on sample texts. table checks the 64
 * letters А to я one by one and joined. everythingElseIsCopied walks the whole Basic Multilingual
 * Plane.
 */
#include "tools/translit.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

class TranslitTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void words_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("Привет") << u"Привет"_s << u"npuBeT"_s;
        // One letter can become several characters: Щ becomes "LLI,".
        QTest::newRow("Щука, four characters for one letter") << u"Щука"_s << u"LLI,yka"_s;
        QTest::newRow("ЖЖ, nothing between") << u"ЖЖ"_s << u">I<>I<"_s;
        QTest::newRow("Ёё") << u"Ёё"_s << u"Ee"_s;
        QTest::newRow("capital А (mended)") << u"А"_s << u"A"_s;
        QTest::newRow("Аа") << u"Аа"_s << u"Aa"_s;
        QTest::newRow("Вася") << u"Вася"_s << u"Bac9I"_s;
        QTest::newRow("mixed latin, digits, signs")
            << u"Cs 1.3 Жук-2 /Л; \"x\"\t!"_s << u"Cs 1.3 >I<yk-2 //I; \"x\"\t!"_s;
        QTest::newRow("latin only") << u"Player_01 [a-z]"_s << u"Player_01 [a-z]"_s;
        QTest::newRow("kK, mM") << u"кКмМ"_s << u"kKMM"_s;
        // Cyrillic letters outside the Russian alphabet, such as Ђ or ў, stay as they are.
        QTest::newRow("other cyrillic of cp1251 copied") << u"ЂЃЄЇІЎђѓєїіў"_s << u"ЂЃЄЇІЎђѓєїіў"_s;
        // The replacement is a single pass. The "/I" made from Л is not read again, and the "/"
        // after it stays a single "/".
        QTest::newRow("output is not looked at again") << u"Л/"_s << u"/I/"_s;
        // A surrogate pair is copied whole, and the б after it still becomes "6".
        QTest::newRow("outside the BMP copied") << u"a\U0001F600б"_s << u"a\U0001F6006"_s;
    }
    void words() {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(transliterated(text), result);
        // Translit must give the same text as transliterated.
        QString inPlace = text;
        Translit(inPlace);
        QCOMPARE(inPlace, result);
    }

    // The whole 66-letter table, letter for letter (capital А included).
    void table() {
        const QString capitals = u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_s;
        const QString smalls = u"абвгдежзийклмнопрстуфхцчшщъыьэюя"_s;
        // Strings in alphabet order А to Я. The small letters share these except at the seven
        // indexes overridden below.
        const QStringList capitalStrings = {
            u"A"_s,   u"6"_s,    u"B"_s,  u"r"_s,  u"g"_s,   u"E"_s,  u">I<"_s, u"3"_s,
            u"u"_s,   u"u`"_s,   u"K"_s,  u"/I"_s, u"M"_s,   u"H"_s,  u"O"_s,   u"n"_s,
            u"P"_s,   u"C"_s,    u"T"_s,  u"y"_s,  u"oIo"_s, u"X"_s,  u"u,"_s,  u"4"_s,
            u"LLI"_s, u"LLI,"_s, u"`b"_s, u"bI"_s, u"b"_s,   u"-)"_s, u"I-O"_s, u"9I"_s};
        QStringList smallStrings = capitalStrings;
        smallStrings[0] = u"a"_s;  // а
        smallStrings[5] = u"e"_s;  // е
        smallStrings[10] = u"k"_s; // к
        smallStrings[14] = u"o"_s; // о
        smallStrings[16] = u"p"_s; // р
        smallStrings[17] = u"c"_s; // с
        smallStrings[21] = u"x"_s; // х
        // Both literals must hold 32 letters, so the loop covers them all; Ё and ё are covered in
        // words, making 66.
        QCOMPARE(capitals.size(), 32);
        QCOMPARE(smalls.size(), 32);
        for (int i = 0; i < 32; ++i) {
            QCOMPARE(transliterated(capitals.mid(i, 1)), capitalStrings.at(i));
            QCOMPARE(transliterated(smalls.mid(i, 1)), smallStrings.at(i));
        }
        // The joined strings show that no letter's output depends on its neighbours.
        QCOMPARE(transliterated(capitals), capitalStrings.join(QString()));
        QCOMPARE(transliterated(smalls), smallStrings.join(QString()));
    }

    // Every code point outside the table comes back as itself.
    void everythingElseIsCopied() {
        for (char32_t code = 0; code < 0x10000; ++code) {
            // Skips the 66 table letters: U+0410 to U+044F, plus U+0401 and U+0451.
            if ((code >= 0x0410 && code <= 0x044F) || code == 0x0401 || code == 0x0451)
                continue;
            // Lone surrogate units are no code points, so they are not checked.
            if (code >= 0xD800 && code <= 0xDFFF)
                continue;
            const QString text{QChar(char16_t(code))};
            if (transliterated(text) != text)
                QFAIL(qPrintable(u"U+"_s + QString::number(uint(code), 16) + u" changed"_s));
        }
    }
};

QTEST_APPLESS_MAIN(TranslitTest)
#include "tst_translit.moc"
