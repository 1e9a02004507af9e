/*
 * Tests generateBuyAlias. It turns a BuyAliasInputs into two lines, or refuses. The inputs are an
 * alias name, a key, positions in the pick lists and four check boxes. The two lines are an alias
 * whose body chains menu selections, and a bind of the key to that alias. The helpers named() and
 * bodyOf() build inputs with only a name and key set, and cut the body out of the alias line, so
 * most tests compare the body alone. The tests pin down each list entry, the order and separators
 * of the pieces, and refusals of bad names, missing keys and out-of-range positions. They also
 * check the eight menu aliases from InsertAliasLines.
 */
#include "model/keynames.h"
#include "tools/buyalias.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

// The defaults are a valid name and key, so a test sets only the fields it checks. The first test
// shows that name and key alone give an empty body.
BuyAliasInputs named(const QString &name = u"Rush"_s, const QString &key = u"F5"_s) {
    BuyAliasInputs in;
    in.name = name;
    in.key = key;
    return in;
}

// The alias body generated for these inputs; fails the test when refused.
QString bodyOf(const BuyAliasInputs &in) {
    const Result<QStringList, BuyAliasRefusal> result = generateBuyAlias(in);
    // A refusal, or any line count other than two, returns a marker that no expected body equals.
    // The calling QCOMPARE then fails and prints it.
    if (!result || result->size() != 2)
        return u"<refused>"_s;
    const QString prefix = u"alias \""_s + in.name + u"\" \""_s;
    const QString &line = result->at(0);
    if (!line.startsWith(prefix) || !line.endsWith(u'"'))
        return u"<malformed: "_s + line + u'>';
    return line.mid(prefix.size(), line.size() - prefix.size() - 1);
}

} // namespace

// Lets BuyAliasInputs be a QTest data column in separators and positionsOutsideTheListsAreRefused.
Q_DECLARE_METATYPE(BuyAliasInputs)

class BuyAliasTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void nameAndKeyOnlyGiveAnEmptyBodyAndTheBindLine() {
        const auto result = generateBuyAlias(named(u"Rush"_s, u"F5"_s));
        QVERIFY(result.ok());
        // With nothing to buy, the body is the empty string "". The bind line quotes the key, then
        // the alias name.
        QCOMPARE(*result, (QStringList{u"alias \"Rush\" \"\""_s, u"bind \"F5\" \"Rush\""_s}));
    }

    // A name is refused when it is empty or has a space or a slash anywhere; a missing key is
    // refused too. A tab is not a blank here (see otherCharactersOfTheNamePassUnchanged).
    void refusals_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("empty name") << QString() << u"F5"_s;
        QTest::newRow("two words") << u"buy rifle"_s << u"F5"_s;
        QTest::newRow("trailing blank") << u"rifle "_s << u"F5"_s;
        QTest::newRow("only a blank") << u" "_s << u"F5"_s;
        QTest::newRow("slash") << u"ak/m4"_s << u"F5"_s;
        QTest::newRow("double slash") << u"//x"_s << u"F5"_s;
        QTest::newRow("no key") << u"Rush"_s << QString();
        QTest::newRow("nothing at all") << QString() << QString();
    }
    void refusals() {
        QFETCH(QString, name);
        QFETCH(QString, key);
        BuyAliasInputs in = named(name, key);
        // Refused whatever else is chosen.
        in.primaryWeapon = 6;
        // These positions are in range, so only the name or key can cause the refusal.
        in.armor = 1;
        in.he = true;
        QVERIFY(!generateBuyAlias(in).ok());
    }

    void otherCharactersOfTheNamePassUnchanged_data() {
        QTest::addColumn<QString>("name");
        // Semicolons, quotes, backslashes and non-Latin letters are copied into both lines
        // unescaped.
        QTest::newRow("semicolon") << u"a;b"_s;
        QTest::newRow("double quote") << u"a\"b"_s;
        QTest::newRow("backslash") << u"a\\b"_s;
        QTest::newRow("tab is no blank") << u"a\tb"_s;
        QTest::newRow("cyrillic") << u"Вася"_s;
        QTest::newRow("plus and minus") << u"+buy-"_s;
    }
    void otherCharactersOfTheNamePassUnchanged() {
        QFETCH(QString, name);
        // The key ";" is also written into the bind line as it is.
        BuyAliasInputs in = named(name, u";"_s);
        // Secondary weapon 1 alone gives the body "buy;m1;m2", so the name is checked with a
        // non-empty alias.
        in.secondaryWeapon = 1;
        const auto result = generateBuyAlias(in);
        QVERIFY(result.ok());
        QCOMPARE(*result, (QStringList{u"alias \""_s + name + u"\" \"buy;m1;m2\""_s,
                                       u"bind \";\" \""_s + name + u'"'}));
    }

    // Each primary weapon alone.
    void primaryWeapon_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("sequence");
        // Entry i is the selection sequence after "buy;" for primary weapon i. For example,
        // position 6 gives "buy;m4;m1;m3". The row name adds that position's PrimaryWeaponOptions
        // caption.
        const QStringList sequences = {u"m2;m1"_s, u"m2;m2"_s, u"m3;m1"_s,    u"m3;m2;m4"_s,
                                       u"m3;m3"_s, u"m3;m5"_s, u"m4;m1;m3"_s, u"m4;m2;m4"_s,
                                       u"m4;m5"_s, u"m4;m6"_s, u"m4;m7;m8"_s, u"m5;m1"_s};
        for (int position = 0; position < sequences.size(); ++position)
            QTest::addRow("%d %s", position, qPrintable(PrimaryWeaponOptions().at(position)))
                << position << sequences.at(position);
    }
    void primaryWeapon() {
        QFETCH(int, position);
        QFETCH(QString, sequence);
        BuyAliasInputs in = named();
        in.primaryWeapon = position;
        // A weapon alone gives "buy;" plus its sequence, with no separator at either end.
        QCOMPARE(bodyOf(in), u"buy;"_s + sequence);
    }

    // Each pistol, alone (no leading ";") and after a primary weapon (";buy;").
    void secondaryWeapon_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("sequence");
        // Sequences for secondary-weapon positions 0 to 4, in SecondaryWeaponOptions order.
        const QStringList sequences = {u"m1;m1"_s, u"m1;m2"_s, u"m1;m3"_s, u"m1;m4"_s,
                                       u"m1;m5;m6"_s};
        for (int position = 0; position < sequences.size(); ++position)
            QTest::addRow("%d %s", position, qPrintable(SecondaryWeaponOptions().at(position)))
                << position << sequences.at(position);
    }
    void secondaryWeapon() {
        QFETCH(int, position);
        QFETCH(QString, sequence);
        BuyAliasInputs in = named();
        in.secondaryWeapon = position;
        QCOMPARE(bodyOf(in), u"buy;"_s + sequence);
        in.primaryWeapon = 0;
        // After primary weapon 0 ("buy;m2;m1"), the pistol opens the menu again with its own
        // ";buy;".
        QCOMPARE(bodyOf(in), u"buy;m2;m1;buy;"_s + sequence);
    }

    // Each clip choice of both slots, alone: primary without, secondary with a leading ";".
    void ammunition_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("primaryPiece");
        QTest::addColumn<QString>("secondaryPiece");
        // Clip position n from 0 to 5 repeats the ammunition command n + 1 times. "Full" (6)
        // instead buys through the menu: "buy;m6" for primary, "buy;m7" for secondary.
        QTest::newRow("1") << 0 << u"buyammo1"_s << u"buyammo2"_s;
        QTest::newRow("2") << 1 << u"buyammo1;buyammo1"_s << u"buyammo2;buyammo2"_s;
        QTest::newRow("3") << 2 << u"buyammo1;buyammo1;buyammo1"_s
                           << u"buyammo2;buyammo2;buyammo2"_s;
        QTest::newRow("4") << 3 << u"buyammo1;buyammo1;buyammo1;buyammo1"_s
                           << u"buyammo2;buyammo2;buyammo2;buyammo2"_s;
        QTest::newRow("5") << 4 << u"buyammo1;buyammo1;buyammo1;buyammo1;buyammo1"_s
                           << u"buyammo2;buyammo2;buyammo2;buyammo2;buyammo2"_s;
        QTest::newRow("6") << 5 << u"buyammo1;buyammo1;buyammo1;buyammo1;buyammo1;buyammo1"_s
                           << u"buyammo2;buyammo2;buyammo2;buyammo2;buyammo2;buyammo2"_s;
        QTest::newRow("Full") << 6 << u"buy;m6"_s << u"buy;m7"_s;
    }
    void ammunition() {
        QFETCH(int, position);
        QFETCH(QString, primaryPiece);
        QFETCH(QString, secondaryPiece);
        BuyAliasInputs primary = named();
        primary.primaryClips = position;
        QCOMPARE(bodyOf(primary), primaryPiece);

        BuyAliasInputs secondary = named();
        secondary.secondaryClips = position;
        // Secondary ammunition alone is one of the bodies that start with ";".
        QCOMPARE(bodyOf(secondary), u';' + secondaryPiece);

        BuyAliasInputs both = named();
        both.primaryClips = position;
        both.secondaryClips = position;
        // Both clip pieces are joined by a single ";", primary first.
        QCOMPARE(bodyOf(both), primaryPiece + u';' + secondaryPiece);

        BuyAliasInputs afterWeapon = named();
        afterWeapon.secondaryWeapon = 4;
        afterWeapon.primaryClips = position;
        // After pistol 4 ("buy;m1;m5;m6"), the primary clips still follow with one ";". With
        // "Full" this gives "buy;m1;m5;m6;buy;m6".
        QCOMPARE(bodyOf(afterWeapon), u"buy;m1;m5;m6;"_s + primaryPiece);
    }

    // The separator rules after the primary weapon, including every body that starts with ";".
    void separators_data() {
        QTest::addColumn<BuyAliasInputs>("inputs");
        QTest::addColumn<QString>("body");
        // Each row starts from named() and applies one setter, so a row differs from the defaults
        // only in what its lambda sets.
        auto row = [](const char *name, auto set, const QString &body) {
            BuyAliasInputs in = named();
            set(in);
            QTest::newRow(name) << in << body;
        };
        row(
            "secondary weapon alone", [](BuyAliasInputs &in) { in.secondaryWeapon = 1; },
            u"buy;m1;m2"_s);
        row(
            "primary then secondary",
            [](BuyAliasInputs &in) {
                in.primaryWeapon = 0;
                in.secondaryWeapon = 0;
            },
            u"buy;m2;m1;buy;m1;m1"_s);
        row(
            "primary ammunition alone", [](BuyAliasInputs &in) { in.primaryClips = 2; },
            u"buyammo1;buyammo1;buyammo1"_s);
        row(
            "primary ammunition after primary weapon",
            [](BuyAliasInputs &in) {
                in.primaryWeapon = 9;
                in.primaryClips = 0;
            },
            u"buy;m4;m6;buyammo1"_s);
        row(
            "secondary ammunition alone", [](BuyAliasInputs &in) { in.secondaryClips = 0; },
            u";buyammo2"_s);
        // Each equipment piece starts with ";buyequip;", so equipment alone also gives a body
        // starting with ";".
        row(
            "armor vest alone", [](BuyAliasInputs &in) { in.armor = 0; }, u";buyequip;m1"_s);
        row(
            "armor vest and helmet alone", [](BuyAliasInputs &in) { in.armor = 1; },
            u";buyequip;m2"_s);
        row(
            "one flashbang alone", [](BuyAliasInputs &in) { in.flashbangs = 0; },
            u";buyequip;m3"_s);
        // Flashbangs position 1 buys two, repeating m3 after one buyequip.
        row(
            "two flashbangs alone", [](BuyAliasInputs &in) { in.flashbangs = 1; },
            u";buyequip;m3;m3"_s);
        row(
            "HE alone", [](BuyAliasInputs &in) { in.he = true; }, u";buyequip;m4"_s);
        row(
            "smoke alone", [](BuyAliasInputs &in) { in.smoke = true; }, u";buyequip;m5"_s);
        row(
            "defusal kit alone", [](BuyAliasInputs &in) { in.defusalKit = true; },
            u";buyequip;m6"_s);
        row(
            "night vision alone", [](BuyAliasInputs &in) { in.nightVision = true; },
            u";buyequip;m7"_s);
        // The fields are set in a scrambled order. The pieces still come out as HE, smoke, defusal
        // kit, night vision (m4 to m7), each with its own buyequip.
        row(
            "check boxes in their order",
            [](BuyAliasInputs &in) {
                in.nightVision = true;
                in.he = true;
                in.defusalKit = true;
                in.smoke = true;
            },
            u";buyequip;m4;buyequip;m5;buyequip;m6;buyequip;m7"_s);
        row(
            "armor then flashbangs then HE",
            [](BuyAliasInputs &in) {
                in.he = true;
                in.flashbangs = 0;
                in.armor = 0;
            },
            u";buyequip;m1;buyequip;m3;buyequip;m4"_s);
        // Traced: primary 6 is "buy;m4;m1;m3", full primary clips ";buy;m6", vest and helmet
        // ";buyequip;m2", two flashbangs ";buyequip;m3;m3" and HE ";buyequip;m4".
        row(
            "ak, full, vest and helmet, 2 flashbangs, HE",
            [](BuyAliasInputs &in) {
                in.primaryWeapon = 6;
                in.primaryClips = 6;
                in.armor = 1;
                in.flashbangs = 1;
                in.he = true;
            },
            u"buy;m4;m1;m3;buy;m6;buyequip;m2;buyequip;m3;m3;buyequip;m4"_s);
        row(
            "everything",
            [](BuyAliasInputs &in) {
                // Order of all pieces: primary weapon, pistol, primary clips, secondary clips,
                // armor, flashbangs, then the four check boxes.
                in.primaryWeapon = 11;
                in.secondaryWeapon = 2;
                in.primaryClips = 1;
                in.secondaryClips = 6;
                in.armor = 1;
                in.flashbangs = 1;
                in.he = in.smoke = in.defusalKit = in.nightVision = true;
            },
            u"buy;m5;m1;buy;m1;m3;buyammo1;buyammo1;buy;m7;buyequip;m2;buyequip;m3;m3;"
            u"buyequip;m4;buyequip;m5;buyequip;m6;buyequip;m7"_s);
    }
    void separators() {
        QFETCH(BuyAliasInputs, inputs);
        QFETCH(QString, body);
        QCOMPARE(bodyOf(inputs), body);
    }

    // Each list's size is refused (12 primary, 5 secondary, 7 clips, 2 armor, 2 flashbangs), as
    // are negative values and the int extremes.
    void positionsOutsideTheListsAreRefused_data() {
        QTest::addColumn<BuyAliasInputs>("inputs");
        auto row = [](const char *name, auto set) {
            BuyAliasInputs in = named();
            set(in);
            QTest::newRow(name) << in;
        };
        row("primary weapon 12", [](BuyAliasInputs &in) { in.primaryWeapon = 12; });
        row("primary weapon -2", [](BuyAliasInputs &in) { in.primaryWeapon = -2; });
        row("secondary weapon 5", [](BuyAliasInputs &in) { in.secondaryWeapon = 5; });
        row("primary clips 7", [](BuyAliasInputs &in) { in.primaryClips = 7; });
        row("secondary clips 7", [](BuyAliasInputs &in) { in.secondaryClips = 7; });
        row("secondary clips int min",
            [](BuyAliasInputs &in) { in.secondaryClips = std::numeric_limits<int>::min(); });
        row("armor 2", [](BuyAliasInputs &in) { in.armor = 2; });
        row("flashbangs 2", [](BuyAliasInputs &in) { in.flashbangs = 2; });
        row("flashbangs int max",
            [](BuyAliasInputs &in) { in.flashbangs = std::numeric_limits<int>::max(); });
    }
    void positionsOutsideTheListsAreRefused() {
        QFETCH(BuyAliasInputs, inputs);
        QVERIFY(!generateBuyAlias(inputs).ok());
    }

    // The last position of each list must be accepted, so the generator's tables must be at least
    // as long as the option lists.
    void tablesCoverEveryEntryOfThePickLists() {
        BuyAliasInputs in = named();
        in.primaryWeapon = int(PrimaryWeaponOptions().size()) - 1;
        in.secondaryWeapon = int(SecondaryWeaponOptions().size()) - 1;
        in.primaryClips = int(ClipOptions().size()) - 1;
        in.secondaryClips = int(ClipOptions().size()) - 1;
        in.armor = int(ArmorOptions().size()) - 1;
        in.flashbangs = int(FlashbangOptions().size()) - 1;
        QVERIFY(generateBuyAlias(in).ok());
    }

    void sameInputsGiveTheSameLinesAgain() {
        BuyAliasInputs in = named();
        in.primaryWeapon = 3;
        // Generation keeps no state between calls: equal inputs give equal Results.
        QCOMPARE(generateBuyAlias(in), generateBuyAlias(in));
    }

    void insertAliasLinesAreTheEightMenuAliases() {
        // The names m1 to m8 used in bodies are these aliases for "menuselect 1" to "menuselect
        // 8".
        QCOMPARE(InsertAliasLines(),
                 (QStringList{u"alias m1 \"menuselect 1\""_s, u"alias m2 \"menuselect 2\""_s,
                              u"alias m3 \"menuselect 3\""_s, u"alias m4 \"menuselect 4\""_s,
                              u"alias m5 \"menuselect 5\""_s, u"alias m6 \"menuselect 6\""_s,
                              u"alias m7 \"menuselect 7\""_s, u"alias m8 \"menuselect 8\""_s}));
    }
};

// The generator needs no QApplication, so the test runs without one.
QTEST_APPLESS_MAIN(BuyAliasTest)
#include "tst_buyalias.moc"
