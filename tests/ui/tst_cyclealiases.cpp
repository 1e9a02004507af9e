/*
 * Tests the generator that turns a tab of up to twelve names or mouse sensitivities into a ring of
 * console aliases, along with the field-enabling rule and the captions around it. The helper
 * `typed` builds CycleInputs the way the window does: it fills each value and then runs
 * applyCycleFieldChange, so the enabled flags match what a user would see. Each test then calls
 * generateCycleAliases and reads the Result through kindOf, linesOf and valuesOf. A written block
 * has the banner (names mode only), one `alias T<word><n>` line per value, a line calling
 * T<word>1, and then the forward and backward binds. A refusal carries a CycleRefusal kind and a
 * cycleMessage text, and it leaves no lines.
 */
#include "tools/cyclealiases.h"
#include "ui/language/cyclewording.h"
#include "ui/language/language.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

using CycleResult = Result<QStringList, CycleRefusal>;

// Whether a cycle was written or refused.
enum class Kind { Refused, Generated };
// Generated exactly when the Result holds a value; a refused Result holds a CycleRefusal instead.
Kind kindOf(const CycleResult &result) {
    return result.ok() ? Kind::Generated : Kind::Refused;
}

// The lines written; none when refused.
QStringList linesOf(const CycleResult &result) {
    // valueOr gives an empty list for a refused Result, so a refusal compares equal to
    // QStringList() and size checks see zero.
    return result.valueOr(QStringList());
}

// First line of every block written in names mode; sensitivity blocks start straight with their
// first alias line, as the sensitivity tests check.
const QString NamesBanner = u"//---name-aliases-by-Dalvorenk's-Quorbind---\\\\"_s;

// The tab after the user typed `texts` into N1, N2, ... in order, each change running the
// field-enabling rule, as the window does.
CycleInputs typed(CycleMode mode, const QStringList &texts, const QString &fwd = u"MOUSE1"_s,
                  const QString &bwd = u"MOUSE2"_s) {
    CycleInputs in;
    in.mode = mode;
    in.fwdKey = fwd;
    in.bwdKey = bwd;
    // Index i holds field i+1, and the change rule gets the 1-based number, so typing into N1
    // decides whether N2 is enabled; fields past texts.size() keep their default values and flags.
    for (int i = 0; i < texts.size(); ++i) {
        in.values[i] = texts.at(i);
        applyCycleFieldChange(in.enabled, i + 1, texts.at(i));
    }
    return in;
}

// Field `field` (1-based) retyped to `text`, running its change rule.
void retype(CycleInputs &in, int field, const QString &text) {
    // Values are 0-based while fields are numbered from 1, hence field - 1 here and the raw number
    // for the change rule.
    in.values[field - 1] = text;
    applyCycleFieldChange(in.enabled, field, text);
}

// Keeps only the per-value alias lines and drops the banner, the starting call and the two binds;
// a refused Result gives an empty list.
QStringList aliasLinesOf(const CycleResult &result) {
    return linesOf(result).filter(QRegularExpression(u"^alias T"_s));
}

// The value each alias line sets, in order.
QStringList valuesOf(const CycleResult &result, const QString &word) {
    // The lazy word part stops before the trailing digits, so 'alias Tname12 "name v12;echo My
    // ...' gives the word name, the number 12 and the capture v12; the capture is greedy up to
    // ';echo My ', so a value holding a semicolon still comes out whole.
    static const QRegularExpression pattern(u"^alias T\\w+?\\d+ \"\\w+ (.*);echo My "_s);
    QStringList values;
    for (const QString &line : aliasLinesOf(result)) {
        const QRegularExpressionMatch match = pattern.match(line);
        // A line that fails the pattern is kept as a marked entry rather than dropped, so the list
        // still lines up with the expected values and the failing text shows in the comparison.
        values << (match.hasMatch() ? match.captured(1) : u"<no match: "_s + line + u'>');
        Q_UNUSED(word);
    }
    return values;
}

// Gives v1..v<count>; for example, count 3 gives v1, v2, v3, so each alias line carries a distinct
// value.
QStringList numbered(int count) {
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << u"v"_s + QString::number(i);
    return texts;
}

} // namespace

// Registered so CycleInputs and refusal kinds can be columns of data-driven tests.
Q_DECLARE_METATYPE(CycleInputs)
Q_DECLARE_METATYPE(CycleRefusal::Kind)

class CycleAliasesTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void namesModeWholeScript() {
        // Two names, with keys UPARROW and a backslash. Each alias sets its name, echoes it and
        // points both Bwd and Fwd at the other alias, since with two values the previous and next
        // entries are the same.
        const CycleResult result = generateCycleAliases(
            typed(CycleMode::Names, {u"Alpha"_s, u"Beta"_s}, u"UPARROW"_s, u"\\"_s));
        QCOMPARE(kindOf(result), Kind::Generated);
        QCOMPARE(cycleMessage(result), u"Script generated and placed into edit window"_s);
        QCOMPARE(
            linesOf(result),
            (QStringList{NamesBanner,
                         u"alias Tname1 \"name Alpha;echo My name is Alpha now;alias Bwd Tname2;"
                         u"alias Fwd Tname2\""_s,
                         u"alias Tname2 \"name Beta;echo My name is Beta now;alias Bwd Tname1;"
                         u"alias Fwd Tname1\""_s,
                         u"Tname1"_s, u"bind UPARROW Fwd"_s, u"bind \\ Bwd"_s}));
    }

    void sensitivityModeWholeScript() {
        // The sensitivity ' 2,5 ' is written as 2.5: the blanks are trimmed and the comma becomes
        // a point. No banner line comes first.
        const CycleResult result = generateCycleAliases(typed(
            CycleMode::Sensitivity, {u"1"_s, u" 2,5 "_s, u"3.5"_s}, u"KP_PLUS"_s, u"KP_MINUS"_s));
        QCOMPARE(kindOf(result), Kind::Generated);
        QCOMPARE(cycleMessage(result), u"Script generated and placed into edit window"_s);
        QCOMPARE(
            linesOf(result),
            (QStringList{u"alias Tsensitivity1 \"sensitivity 1;echo My sensitivity is 1 now;"
                         u"alias Bwd Tsensitivity3;alias Fwd Tsensitivity2\""_s,
                         u"alias Tsensitivity2 \"sensitivity 2.5;echo My sensitivity is 2.5 now;"
                         u"alias Bwd Tsensitivity1;alias Fwd Tsensitivity3\""_s,
                         u"alias Tsensitivity3 \"sensitivity 3.5;echo My sensitivity is 3.5 now;"
                         u"alias Bwd Tsensitivity2;alias Fwd Tsensitivity1\""_s,
                         u"Tsensitivity1"_s, u"bind KP_PLUS Fwd"_s, u"bind KP_MINUS Bwd"_s}));
    }

    // Each row gives a tab state, the field count k that cycleFieldCount must report, and the
    // values then written; k is not simply the number of filled fields, as the gap and disabled
    // rows show.
    void fieldCounts_data() {
        QTest::addColumn<CycleInputs>("inputs");
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("cycle"); // the values written, empty list = silent

        QTest::newRow("k=1: only N1 filled")
            << typed(CycleMode::Names, {u"a"_s}) << 1 << QStringList{};
        // With nothing typed, k is still 1, and k=1 is refused as too few values.
        QTest::newRow("k=1: nothing typed") << typed(CycleMode::Names, {}) << 1 << QStringList{};
        {
            // N2 filled but N3 disabled: a state the enabling rule never leaves, read as k=2.
            CycleInputs in = typed(CycleMode::Names, {u"a"_s, u"b"_s});
            // Index 2 is N3; turning it off by hand leaves N2 as the last enabled field, so k=2
            // and only N1's value is written.
            in.enabled[2] = false;
            QTest::newRow("k=2: N2 filled, N3 disabled") << in << 2 << QStringList{u"a"_s};
        }
        {
            CycleInputs in = typed(CycleMode::Names, {u"a"_s, u"b"_s});
            in.enabled[2] = false;
            // With N2 emptied as well, k drops to 1 and the tab is refused.
            in.values[1].clear();
            QTest::newRow("k=1: N2 enabled but empty, N3 disabled") << in << 1 << QStringList{};
        }
        // Filling N2 enabled N3, so k=3 and the two filled values form the cycle; below twelve,
        // the number of values written is k - 1.
        QTest::newRow("k=3: N1, N2 filled")
            << typed(CycleMode::Names, {u"a"_s, u"b"_s}) << 3 << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("k=4: N1..N3 filled")
            << typed(CycleMode::Names, numbered(3)) << 4 << numbered(3);
        // At k=12 all twelve fields are written, so the empty N12 becomes a twelfth value rather
        // than being dropped.
        QTest::newRow("k=12: N1..N11 filled, N12 empty")
            << typed(CycleMode::Names, numbered(11)) << 12 << (numbered(11) << QString());
        QTest::newRow("k=12: all twelve filled")
            << typed(CycleMode::Names, numbered(12)) << 12 << numbered(12);
        {
            CycleInputs in = typed(CycleMode::Names, numbered(5));
            // Emptying N2 disables only N3; N4..N6 keep the enabled state they got when N3..N5
            // were filled, which the checks below confirm.
            retype(in, 2, QString());
            QVERIFY(!in.enabled[2]);                                  // N3 disabled
            QVERIFY(in.enabled[3] && in.enabled[4] && in.enabled[5]); // N4..N6 enabled
            QVERIFY(!in.enabled[6]);
            // k=6 writes the five fields N1..N5, with the emptied N2 kept in place as an empty
            // value.
            QTest::newRow("gap: N1..N5 filled, N2 emptied")
                << in << 6 << QStringList{u"v1"_s, QString(), u"v3"_s, u"v4"_s, u"v5"_s};
        }
        {
            // A disabled field within the cycle is read all the same.
            CycleInputs in = typed(CycleMode::Names, numbered(5));
            in.enabled[2] = false;
            QTest::newRow("disabled N3 still read") << in << 6 << numbered(5);
        }
        {
            // Values beyond k are not read, not even to be checked.
            CycleInputs in = typed(CycleMode::Names, {u"a"_s, u"b"_s});
            // Index 7 is N8. A value holding a double quote would be refused in names mode, so a
            // generated result shows it was not read.
            in.values[7] = u"bad\"//"_s;
            QTest::newRow("beyond k ignored") << in << 3 << QStringList{u"a"_s, u"b"_s};
        }
    }
    void fieldCounts() {
        QFETCH(CycleInputs, inputs);
        QFETCH(int, k);
        QFETCH(QStringList, cycle);
        // k is checked apart from generation, so a wrong count and a wrong block are told apart.
        QCOMPARE(cycleFieldCount(inputs), k);
        const CycleResult result = generateCycleAliases(inputs);
        // An empty expected list stands for a TooFewValues refusal with no lines.
        if (cycle.isEmpty()) {
            QCOMPARE(kindOf(result), Kind::Refused);
            QCOMPARE(result.reason().kind, CycleRefusal::Kind::TooFewValues);
            QVERIFY(linesOf(result).isEmpty());
            return;
        }
        QCOMPARE(kindOf(result), Kind::Generated);
        QCOMPARE(linesOf(result).first(), NamesBanner);
        QCOMPARE(valuesOf(result, u"name"_s), cycle);
        // The banner, one alias per value, then the call to Tname1 and the two binds; for the k=3
        // row that is 1 + 2 + 3 = 6 lines.
        QCOMPARE(linesOf(result).size(), 1 + cycle.size() + 3);
        // Default keys from typed: MOUSE1 forward, MOUSE2 backward.
        QCOMPARE(linesOf(result).mid(1 + cycle.size()),
                 (QStringList{u"Tname1"_s, u"bind MOUSE1 Fwd"_s, u"bind MOUSE2 Bwd"_s}));
    }

    // With N3 disabled k=2, so one value is written; its Bwd names Tname1 itself and its Fwd names
    // Tname2, for which no alias line is written.
    void kTwoWritesOneAliasPointingPastTheEnd() {
        // The rule as it stands: m = k - 1 = 1, p = m = 1, q = 2 for n = 1.
        CycleInputs in = typed(CycleMode::Names, {u"a"_s, u"b"_s});
        in.enabled[2] = false;
        QCOMPARE(aliasLinesOf(generateCycleAliases(in)),
                 QStringList{u"alias Tname1 \"name a;echo My name is a now;alias Bwd Tname1;"
                             u"alias Fwd Tname2\""_s});
    }

    // For alias n of m, p is the alias that Bwd names and q the one Fwd names, that is n - 1 and n
    // + 1 with wrapping; for m=3, alias 1 has Bwd 3 and Fwd 2, and alias 3 has Fwd 1.
    void previousAndNext_data() {
        QTest::addColumn<int>("m");
        QTest::addColumn<QList<int>>("p");
        QTest::addColumn<QList<int>>("q");
        // With two values both neighbours are the other alias, so p and q coincide.
        QTest::newRow("m=2") << 2 << QList<int>{2, 1} << QList<int>{2, 1};
        QTest::newRow("m=3") << 3 << QList<int>{3, 1, 2} << QList<int>{2, 3, 1};
        QTest::newRow("m=12") << 12 << QList<int>{12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}
                              << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1};
    }
    void previousAndNext() {
        QFETCH(int, m);
        QFETCH(QList<int>, p);
        QFETCH(QList<int>, q);
        // Both modes share the ring; only the word after T and the values differ.
        for (CycleMode mode : {CycleMode::Names, CycleMode::Sensitivity}) {
            // cycleModeWord gives both the alias prefix and the console command: for Names, Tname1
            // and 'name v1'.
            const QString word = cycleModeWord(mode);
            // m = k - 1 below 12; all twelve filled gives m = 12.
            const CycleInputs in = typed(mode, numbered(m == 12 ? 12 : m), u"a"_s, u"b"_s);
            // Sensitivity needs numbers.
            CycleInputs values = in;
            if (mode == CycleMode::Sensitivity)
                for (int i = 0; i < m; ++i)
                    values.values[i] = QString::number(i + 1);
            // In sensitivity mode the values are 1..m, so the expected value for alias n is simply
            // n.
            const QStringList aliases = aliasLinesOf(generateCycleAliases(values));
            // Exactly m alias lines in either mode.
            QCOMPARE(aliases.size(), m);
            for (int n = 1; n <= m; ++n) {
                const QString value =
                    mode == CycleMode::Names ? u"v"_s + QString::number(n) : QString::number(n);
                const QString t = u'T' + word;
                // The whole line is rebuilt: set the value, echo it, then point Bwd and Fwd at the
                // neighbours taken from p and q.
                QCOMPARE(aliases.at(n - 1), u"alias "_s + t + QString::number(n) + u" \""_s + word +
                                                u' ' + value + u";echo My "_s + word + u" is "_s +
                                                value + u" now;alias Bwd "_s + t +
                                                QString::number(p.at(n - 1)) + u";alias Fwd "_s +
                                                t + QString::number(q.at(n - 1)) + u'"');
            }
        }
    }

    // What is missing is said, in both languages, before any value is looked at.
    void missingInputRefusals_data() {
        QTest::addColumn<CycleInputs>("inputs");
        QTest::addColumn<CycleRefusal::Kind>("refusal");
        using R = CycleRefusal::Kind;
        // CycleMode::None with otherwise valid values still refuses with NoMode.
        CycleInputs noMode = typed(CycleMode::None, {u"a"_s, u"b"_s});
        QTest::newRow("no mode selected") << noMode << R::NoMode;
        QTest::newRow("k=1") << typed(CycleMode::Names, {u"a"_s}) << R::TooFewValues;
        QTest::newRow("no forward key")
            << typed(CycleMode::Names, {u"a"_s, u"b"_s}, QString()) << R::NoForwardKey;
        QTest::newRow("no backward key")
            << typed(CycleMode::Sensitivity, {u"1"_s, u"2"_s}, u"a"_s, QString()) << R::NoBackKey;
        // A missing forward key is reported even though the first name would also be refused, so
        // the key checks come before the name checks.
        QTest::newRow("no key, bad name")
            << typed(CycleMode::Names, {u"a\""_s, u"b"_s}, QString()) << R::NoForwardKey;
        // Likewise, k=1 wins over a non-numeric sensitivity: the count is checked before any
        // value.
        QTest::newRow("k=1, bad value")
            << typed(CycleMode::Sensitivity, {u"abc"_s}) << R::TooFewValues;
    }
    void missingInputRefusals() {
        QFETCH(CycleInputs, inputs);
        QFETCH(CycleRefusal::Kind, refusal);
        const CycleResult result = generateCycleAliases(inputs);
        QCOMPARE(kindOf(result), Kind::Refused);
        QCOMPARE(result.reason().kind, refusal);
        QVERIFY(linesOf(result).isEmpty());
        // Built before the Translation object exists, so this is the English text.
        const QString english = cycleMessage(result);
        const QString russian = [&] {
            // The Russian translation holds only while this object lives, so the message is built
            // inside the lambda.
            const Translation translation(*WindowLanguage().find(u"ru"));
            return cycleMessage(result);
        }();
        // Only presence and difference are checked, not the Russian wording.
        QVERIFY(!english.isEmpty() && !russian.isEmpty() && english != russian);
    }

    // Rows give the typed names, the names written (empty when refused) and the refusal message;
    // the fields after the typed names stay empty, so below twelve names k is one more than their
    // count.
    void names_data() {
        QTest::addColumn<QStringList>("typedNames");
        QTest::addColumn<QStringList>("written"); // empty: refused
        QTest::addColumn<QString>("message");
        // Blanks inside a name are written as %, so 'John Smith' becomes John%Smith.
        QTest::newRow("John Smith") << QStringList{u"John Smith"_s, u"x"_s}
                                    << QStringList{u"John%Smith"_s, u"x"_s} << QString();
        // Each blank maps to one % and none are trimmed: two leading blanks give two %.
        QTest::newRow("blanks everywhere")
            << QStringList{u"  a  b "_s, u"x"_s} << QStringList{u"%%a%%b%"_s, u"x"_s} << QString();
        // Cyrillic letters are rewritten into the Latin-character form shown before the name is
        // written.
        QTest::newRow("Вася") << QStringList{u"x"_s, u"Вася"_s} << QStringList{u"x"_s, u"Bac9I"_s}
                              << QString();
        // Semicolons and single slashes pass through unchanged.
        QTest::newRow("semicolon and single slash unchanged")
            << QStringList{u"a;b"_s, u"c/d"_s, u"/e/"_s}
            << QStringList{u"a;b"_s, u"c/d"_s, u"/e/"_s} << QString();
        QTest::newRow("other signs unchanged")
            << QStringList{u"\\x`'<>"_s, u"1"_s} << QStringList{u"\\x`'<>"_s, u"1"_s} << QString();
        // The check runs on the rewritten name, and the message quotes it rewritten; here the
        // rewritten text holds //, so the name is refused.
        QTest::newRow("slash before Л")
            << QStringList{u"a/Л"_s, u"b"_s} << QStringList{} << u"Wrong name in field №1 = a//I"_s;
        QTest::newRow("slash before Л in field 3, after good names")
            << QStringList{u"a"_s, u"b"_s, u"Ю /Л"_s} << QStringList{}
            << u"Wrong name in field №3 = I-O%//I"_s;
        // A typed double slash is refused, and the message already shows the blank turned into %.
        QTest::newRow("double slash typed") << QStringList{u"a"_s, u"x//y z"_s} << QStringList{}
                                            << u"Wrong name in field №2 = x//y%z"_s;
        // Any double quote refuses the name.
        QTest::newRow("double quote") << QStringList{u"The \"Boss\""_s, u"b"_s} << QStringList{}
                                      << u"Wrong name in field №1 = The%\"Boss\""_s;
        // A blank between slashes becomes %, so no // forms and '/ /' is written as /%/.
        QTest::newRow("blank between slashes is no double slash")
            << QStringList{u"/ /"_s, u"b"_s} << QStringList{u"/%/"_s, u"b"_s} << QString();
        // Field 1 passes and field 2 is the first to fail, so field 2 is reported; field 3 is
        // never mentioned.
        QTest::newRow("first failing field reported")
            << QStringList{u"ok"_s, u"a\""_s, u"b//"_s} << QStringList{}
            << u"Wrong name in field №2 = a\""_s;
        // The last field is checked like the rest.
        QTest::newRow("field 12 refused")
            << (numbered(11) << u"Л/Л"_s) << QStringList{} << u"Wrong name in field №12 = /I//I"_s;
    }
    void names() {
        QFETCH(QStringList, typedNames);
        QFETCH(QStringList, written);
        QFETCH(QString, message);
        // typed supplies default keys, so only the names can cause a refusal here.
        const CycleResult result = generateCycleAliases(typed(CycleMode::Names, typedNames));
        if (written.isEmpty()) {
            QCOMPARE(kindOf(result), Kind::Refused);
            QCOMPARE(cycleMessage(result), message);
            QVERIFY(linesOf(result).isEmpty()); // mended: no stray banner
        } else {
            QCOMPARE(kindOf(result), Kind::Generated);
            QCOMPARE(linesOf(result).first(), NamesBanner);
            QCOMPARE(valuesOf(result, u"name"_s), written);
        }
    }

    // Each raw value goes into field 2 of three. A null expected string means refused; an empty
    // but non-null one means an empty value is written.
    void sensitivity_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written"); // null: refused
        // Blanks around the value are trimmed and a comma is written as a point; the digits are
        // otherwise copied as typed, so 02,50 is written as 02.50.
        QTest::newRow("comma, blanks around") << u" 2,5 "_s << u"2.5"_s;
        QTest::newRow("point") << u"2.5"_s << u"2.5"_s;
        QTest::newRow("whole number") << u"3"_s << u"3"_s;
        QTest::newRow("as typed, not reformatted") << u"02,50"_s << u"02.50"_s;
        QTest::newRow("minus sign") << u"-1,5"_s << u"-1.5"_s;
        QTest::newRow("plus sign") << u"+0.5"_s << u"+0.5"_s;
        QTest::newRow("no whole part") << u",5"_s << u".5"_s;
        QTest::newRow("no fraction") << u"5,"_s << u"5."_s;
        // Trimming removes every code up to 32 at either end: tabs, line breaks and control
        // characters alike.
        QTest::newRow("tab, line break, control chars around") << u"\t\x01 7\r\n"_s << u"7"_s;
        // An empty or all-blank value is not refused; it is written as an empty sensitivity.
        QTest::newRow("empty") << QString() << QString(u""_s);
        QTest::newRow("only blanks is empty") << u"  \t "_s << QString(u""_s);
        // From here on, anything beyond an optional sign, digits and one separator is refused,
        // including exponents, group blanks, hex, words and non-ASCII digits.
        QTest::newRow("abc") << u"abc"_s << QString();
        QTest::newRow("exponent 1e1") << u"1e1"_s << QString();
        QTest::newRow("exponent 2,5E-1") << u"2,5E-1"_s << QString();
        QTest::newRow("two separators") << u"1,2.3"_s << QString();
        QTest::newRow("two commas") << u"1,2,3"_s << QString();
        QTest::newRow("blank inside") << u"2, 5"_s << QString();
        QTest::newRow("thousands group") << u"1 000"_s << QString();
        QTest::newRow("sign alone") << u"-"_s << QString();
        QTest::newRow("separator alone") << u","_s << QString();
        QTest::newRow("two signs") << u"--1"_s << QString();
        QTest::newRow("sign after digits") << u"1-"_s << QString();
        QTest::newRow("hex") << u"0x1A"_s << QString();
        QTest::newRow("inf") << u"inf"_s << QString();
        QTest::newRow("nan") << u"nan"_s << QString();
        QTest::newRow("unit") << u"2.5x"_s << QString();
        // U+00A0 is above 32, so it is not trimmed and the value is refused.
        QTest::newRow("no-break space is not trimmed") << u"\u00A02"_s << QString();
        QTest::newRow("arabic-indic digit") << u"\u0663"_s << QString();
        QTest::newRow("fullwidth digit") << u"\uFF12"_s << QString();
        QTest::newRow("semicolon") << u"1;quit"_s << QString();
    }
    void sensitivity() {
        QFETCH(QString, value);
        QFETCH(QString, written);
        // The default locale is saved so it can be restored after the loop changes it.
        const QLocale saved;
        // The same expectations hold under Russian and German, which use comma decimals, and under
        // US English and C, which use points: parsing does not follow the locale.
        for (const QLocale &locale :
             {QLocale(QLocale::Russian), QLocale(QLocale::German),
              QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()}) {
            QLocale::setDefault(locale);
            // The value in field 2 of three, after a good one.
            const CycleResult result =
                generateCycleAliases(typed(CycleMode::Sensitivity, {u"1"_s, value, u"2"_s}));
            if (written.isNull()) {
                QCOMPARE(kindOf(result), Kind::Refused);
                QVERIFY(linesOf(result).isEmpty());
                // Trimmed of codes up to 32 only (the no-break space stays).
                QString trimmed = value;
                while (!trimmed.isEmpty() && trimmed.front().unicode() <= 32)
                    trimmed.remove(0, 1);
                while (!trimmed.isEmpty() && trimmed.back().unicode() <= 32)
                    trimmed.chop(1);
                QCOMPARE(cycleMessage(result), u"Wrong value in field №2 = "_s + trimmed);
            } else {
                QCOMPARE(kindOf(result), Kind::Generated);
                // Fifteen characters of the first alias line; a block that began with the banner
                // would start differently.
                QCOMPARE(linesOf(result).first().left(15), u"alias Tsensitiv"_s); // no banner
                QCOMPARE(valuesOf(result, u"sensitivity"_s),
                         (QStringList{u"1"_s, written, u"2"_s}));
                // Index 1 is the second alias line, the one for field 2, since nothing comes
                // before the aliases.
                QVERIFY(linesOf(result).at(1).contains(u"echo My sensitivity is "_s + written +
                                                       u" now;"_s));
            }
        }
        // Restored so that later tests see the original default.
        QLocale::setDefault(saved);
    }

    // The message quotes the trimmed value, 1e1, not the text as typed.
    void sensitivityRefusalShowsTheTrimmedValue() {
        const CycleResult result =
            generateCycleAliases(typed(CycleMode::Sensitivity, {u"\t 1e1  "_s, u"2"_s}));
        QCOMPARE(kindOf(result), Kind::Refused);
        QCOMPARE(cycleMessage(result), u"Wrong value in field №1 = 1e1"_s);
    }

    // Eleven values give k=12, so the empty N12 is written as a twelfth value and the ring closes
    // from 12 back to 1.
    void emptyTwelfthValueIsInTheCycle() {
        const CycleResult result = generateCycleAliases(
            typed(CycleMode::Sensitivity, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s,
                                           u"8"_s, u"9"_s, u"10"_s, u"11"_s}));
        QCOMPARE(kindOf(result), Kind::Generated);
        const QStringList aliases = aliasLinesOf(result);
        QCOMPARE(aliases.size(), 12);
        // With an empty value the command and the echo have nothing between their spaces:
        // 'sensitivity ;' and 'is  now'.
        QCOMPARE(aliases.last(), u"alias Tsensitivity12 \"sensitivity ;echo My sensitivity is  now;"
                                 u"alias Bwd Tsensitivity11;alias Fwd Tsensitivity1\""_s);
    }

    void namesAreNotTrimmedAndSensitivitiesAreNotTransliterated() {
        const CycleResult names = generateCycleAliases(typed(CycleMode::Names, {u"\tа"_s, u"b"_s}));
        // The leading tab is kept, so names are not trimmed, while the letter after it is
        // rewritten.
        QCOMPARE(valuesOf(names, u"name"_s), (QStringList{u"\ta"_s, u"b"_s}));
        const CycleResult sens =
            generateCycleAliases(typed(CycleMode::Sensitivity, {u"З"_s, u"1"_s}));
        // A Cyrillic letter in sensitivity mode is refused as typed, with no rewriting.
        QCOMPARE(kindOf(sens), Kind::Refused);
        QCOMPARE(cycleMessage(sens), u"Wrong value in field №1 = З"_s);
    }

    // Two runs on the same CycleInputs give equal lines and equal messages.
    void generatingTwiceGivesTheSameBlock() {
        const CycleInputs in = typed(CycleMode::Names, numbered(4));
        const CycleResult first = generateCycleAliases(in);
        const CycleResult second = generateCycleAliases(in);
        QCOMPARE(linesOf(first), linesOf(second));
        QCOMPARE(cycleMessage(first), cycleMessage(second));
    }

    void fieldEnabling() {
        // Any non-empty text enables the next field, a lone blank included; only empty text
        // disables it.
        QVERIFY(nextCycleFieldEnabled(u"x"_s));
        QVERIFY(nextCycleFieldEnabled(u" "_s));
        QVERIFY(!nextCycleFieldEnabled(QString()));

        // Brace initialisation sets only index 0; the other flags start false.
        std::array<bool, CycleFieldCount> enabled = {true};
        // Typing into field 1 sets flag 1, which enables N2, and leaves N3 off.
        applyCycleFieldChange(enabled, 1, u"a"_s);
        QVERIFY(enabled[1]);
        QVERIFY(!enabled[2]);
        applyCycleFieldChange(enabled, 2, u"b"_s);
        applyCycleFieldChange(enabled, 3, u"c"_s);
        QVERIFY(enabled[3]);
        // Emptying N2 disables N3 only; N4 keeps its state.
        applyCycleFieldChange(enabled, 2, QString());
        QVERIFY(!enabled[2]);
        QVERIFY(enabled[3]);
        QVERIFY(enabled[0]);
        // N12 has no change handler; nothing outside 1..11 changes anything.
        const std::array<bool, CycleFieldCount> before = enabled;
        // Fields 12, 0, -1 and 13 lie outside 1..11 and leave every flag as it was.
        applyCycleFieldChange(enabled, 12, QString());
        applyCycleFieldChange(enabled, 0, QString());
        applyCycleFieldChange(enabled, -1, u"x"_s);
        applyCycleFieldChange(enabled, 13, u"x"_s);
        QVERIFY(enabled == before);
        // Field 11 drives N12's flag, the last one.
        applyCycleFieldChange(enabled, 11, u"x"_s);
        QVERIFY(enabled[11]);
    }

    void captions() {
        QCOMPARE(cycleHeading(CycleMode::Names), u"Cycle names"_s);
        QCOMPARE(cycleHeading(CycleMode::Sensitivity), u"Cycle sensitivity"_s);
        {
            const Translation russian(*WindowLanguage().find(u"ru"));
            QCOMPARE(cycleHeading(CycleMode::Names), u"Имена"_s);
            QCOMPARE(cycleHeading(CycleMode::Sensitivity), u"Чувствительность мыши"_s);
            // CycleMode::None has an empty heading, and below an empty word.
            QCOMPARE(cycleHeading(CycleMode::None), QString());
        }

        const QStringList names = cycleFieldLabels(CycleMode::Names);
        const QStringList sens = cycleFieldLabels(CycleMode::Sensitivity);
        // One label per field, twelve in each mode, each ending in a blank.
        QCOMPARE(names.size(), 12);
        QCOMPARE(sens.size(), 12);
        QCOMPARE(names.first(), u"Name 1 "_s);
        QCOMPARE(names.at(9), u"Name 10 "_s);
        QCOMPARE(names.last(), u"Name 12 "_s);
        QCOMPARE(sens.first(), u"Sens 1 "_s);
        QCOMPARE(sens.last(), u"Sens 12 "_s);
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(names.at(i), u"Name "_s + QString::number(i + 1) + u' ');
            QCOMPARE(sens.at(i), u"Sens "_s + QString::number(i + 1) + u' ');
        }
        QCOMPARE(cycleModeWord(CycleMode::Names), u"name"_s);
        QCOMPARE(cycleModeWord(CycleMode::Sensitivity), u"sensitivity"_s);
        QCOMPARE(cycleModeWord(CycleMode::None), QString());
    }
};

// Runs without a GUI application, since these checks create no widgets.
QTEST_GUILESS_MAIN(CycleAliasesTest)
#include "tst_cyclealiases.moc"
