/*
 * Tests convertScript, which rewrites the buy commands of a game script for another game version
 * and returns the new bytes along with a ConversionReport. created() builds a whole script through
 * the same builders the window uses and encodes it, and PlayersOwn is a hand-written script. The
 * round-trip test converts each script one way and back. It checks each key's verdict, the
 * distinct unsold items, and that only the lines the report lists as changed differ. The other
 * tests cover single lines in each form, items the target version does not sell, a key whose
 * purchase differs by team, a conversion with nothing to rewrite, and input the game would not
 * read.
 */
#include "builder/configbuilder.h"
#include "builder/lineforms.h"
#include "console/converting/conversion.h"
#include "script/codepage.h"
#include "support/sampleforms.h"
#include "tools/buyalias.h"
#include "tools/chatbind.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

Q_DECLARE_METATYPE(quorbind::GameVersion)

namespace {

// A whole created script with a compound alias and a chat bind, as the window saves it:
// Windows-1251, CR LF.
QByteArray created(GameVersion game, const QString &name = u"Вася"_s) {
    // Starts from every picker set for the game, so the script holds as many buy binds as the
    // builder can write; only the player name is then replaced.
    Settings settings = samples::everyPickerSet(game);
    settings.playerName = name;
    QStringList lines = buildConfig(settings);
    // Only games for which hasDirectBuyNames is false get the InsertAliasLines lines, placed ahead
    // of the compound alias.
    if (!hasDirectBuyNames(game))
        lines += InsertAliasLines();
    // valueOr puts an empty list or string in place of a refusal, so a refused generator makes the
    // script shorter instead of failing here.
    lines += generateBuyAlias(samples::richBuyAlias(u"F12"_s, game)).valueOr(QStringList());
    lines += chatBind(u"Привет всем"_s, u"F11"_s, false).valueOr(QString());
    // Lines are joined with a bare LF. The encoding and line ends of the returned bytes come from
    // encodeScript, and a refusal yields an empty array.
    return encodeScript(lines.join(u'\n')).valueOr(QByteArray());
}

// A player's own 1.3 script: menu keys without the m aliases, buying mixed with other
// commands, an unquoted bind, LF line breaks, UTF-8 with a Cyrillic chat line.
const QByteArray PlayersOwn =
    "// \xd0\xbc\xd0\xbe\xd0\xb9 \xd0\xba\xd0\xbe\xd0\xbd\xd1\x84\xd0\xb8\xd0\xb3\n"
    "bind w +forward\n"
    "bind F1 \"buy;menuselect 4;menuselect 1;menuselect 3;say "
    "\xd0\xba\xd1\x83\xd0\xbf\xd0\xb8\xd0\xbb\"\n"
    "bind F2 \"buyequip;menuselect 2\" ; echo armour\n"
    "alias grenades \"buyequip;menuselect 3;menuselect 3\"\n"
    "bind F3 grenades\n"
    "bind F4 \"buy;menuselect 6;buyammo2;buyammo2\"\n"
    "name \"\xd0\x98\xd0\xb3\xd1\x80\xd0\xbe\xd0\xba\"\n"_qba;

// The lines of a file as bytes, each with what ends it.
QList<QByteArray> linesOf(const QByteArray &bytes) {
    // split removes each LF but leaves a CR before it at the end of its piece, and a file ending
    // in LF gives a final empty piece. So CR LF and LF files are compared line by line with their
    // CRs included.
    QList<QByteArray> lines = bytes.split('\n');
    return lines;
}

} // namespace

// QTest runs each private slot as a test, and a slot with the _data suffix supplies the rows its
// namesake fetches with QFETCH.
class ConversionTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row gives a script, the version it was written for, the version to convert to, and how
    // many distinct unsold items the forward conversion must list.
    void roundTripGivesTheOriginalBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<GameVersion>("from");
        QTest::addColumn<GameVersion>("to");
        QTest::addColumn<int>("unsold");
        QTest::newRow("created 1.3, Windows-1251")
            << created(GameVersion::Cs13) << GameVersion::Cs13 << GameVersion::Cs16 << 0;
        QTest::newRow("created 1.5 to CZ")
            << created(GameVersion::Cs15) << GameVersion::Cs15 << GameVersion::ConditionZero << 0;
        QTest::newRow("player's own, UTF-8, LF")
            << PlayersOwn << GameVersion::Cs13 << GameVersion::Cs16 << 0;
        // Its Galil/FAMAS and shield keys, autobuy and rebuy stay as they were: 1.3 has none.
        QTest::newRow("created 1.6")
            << created(GameVersion::Cs16) << GameVersion::Cs16 << GameVersion::Cs13 << 5;
    }
    // There and back gives the bytes again; there, every key buys the same for both teams and
    // every line but the rewritten ones keeps its bytes.
    void roundTripGivesTheOriginalBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(GameVersion, from);
        QFETCH(GameVersion, to);
        QFETCH(int, unsold);
        // Forward conversion; it must succeed and must change at least one line.
        const auto there = convertScript(bytes, from, to);
        QVERIFY(there.ok());
        const ConversionReport &report = there.value().report;
        QVERIFY(!report.changedLines.isEmpty());
        QVERIFY(!report.keys.isEmpty());
        // Items are keyed by kind and item number as text, so an item found on several lines
        // counts once. The row's count is compared with the size of this set, not with the length
        // of report.unsold.
        QSet<QString> unsoldItems;
        for (const UnsoldItem &item : report.unsold)
            unsoldItems.insert(QString::number(int(item.kind)) + u' ' +
                               QString::number(int(item.item)));
        // SameButUnsold is accepted only in rows that expect unsold items; otherwise every key
        // must be Same. A failure prints the key's name.
        for (const KeyProof &key : report.keys) {
            const bool same = key.verdict == KeyProof::Verdict::Same ||
                              (key.verdict == KeyProof::Verdict::SameButUnsold && unsold > 0);
            QVERIFY2(same, qPrintable(key.key));
        }
        QCOMPARE(unsoldItems.size(), unsold);
        // Line counts must match. changedLines holds 1-based numbers, hence line + 1, and every
        // line not in it must keep its exact bytes, CR included.
        const QList<QByteArray> before = linesOf(bytes);
        const QList<QByteArray> after = linesOf(there.value().bytes);
        QCOMPARE(after.size(), before.size());
        for (qsizetype line = 0; line < before.size(); ++line)
            if (!report.changedLines.contains(int(line) + 1))
                QCOMPARE(after.at(line), before.at(line));

        // Converting back must be fully proven and reproduce the input byte for byte, even for the
        // 1.6 row, whose unsold commands stayed as they were.
        const auto back = convertScript(there.value().bytes, to, from);
        QVERIFY(back.ok());
        QVERIFY(back.value().report.proven());
        QCOMPARE(back.value().bytes, bytes);
    }

    // Each row gives the two versions, one script line, and that line as it must read after
    // conversion.
    void linesInEachForm_data() {
        QTest::addColumn<GameVersion>("from");
        QTest::addColumn<GameVersion>("to");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("converted");
        const auto v13 = GameVersion::Cs13;
        const auto v16 = GameVersion::Cs16;
        // The menu-key sequence becomes one name, and the PB call after it is kept.
        QTest::newRow("menu keys to names")
            << v13 << v16 << "bind F3 \"buy;menuselect 4;menuselect 5;PB\""_qba
            << "bind F3 \"scout;PB\""_qba;
        // The menu form contains semicolons, so the bare name gains quotes when it is rewritten.
        QTest::newRow("a name gets quotes for its menu keys")
            << v16 << v13 << "bind F3 deagle"_qba
            << "bind F3 \"buy;menuselect 1;menuselect 3\""_qba;
        // Both upper-case names are matched and become a single buy sequence.
        QTest::newRow("names of any case")
            << v16 << v13 << "bind F3 \"AK47;M4A1\""_qba
            << "bind F3 \"buy;menuselect 4;menuselect 1;menuselect 3\""_qba;
        // Alias bodies are rewritten as well as binds.
        QTest::newRow("the program's ammunition alias")
            << v13 << v16 << "alias PB \"buy;menuselect 6\""_qba
            << "alias PB \"primammo\""_qba;
        QTest::newRow("and back") << v16 << v13 << "alias SB \"secammo\""_qba
                                  << "alias SB \"buy;menuselect 7\""_qba;
        QTest::newRow("the shotgun by a name no menu alias hides")
            << v13 << v16 << "bind k \"buy;menuselect 2;menuselect 1\""_qba
            << "bind k \"12gauge\""_qba;
        // "buy" alone opens a menu without choosing an item, so nothing is rewritten.
        QTest::newRow("opening a menu alone stays") << v13 << v16 << "bind b buy"_qba
                                                    << "bind b buy"_qba;
        QTest::newRow("no buying, no change") << v16 << v13 << "bind k \"say ak47\""_qba
                                              << "bind k \"say ak47\""_qba;
        // Text after the closing quote is kept as written.
        QTest::newRow("comment after the bind")
            << v13 << v16 << "bind F3 \"buyequip;menuselect 1\" // armour"_qba
            << "bind F3 \"vest\" // armour"_qba;
    }
    // The line under test sits between two CR LF lines, so the expected bytes also show that
    // neighbouring lines and line ends pass through untouched.
    void linesInEachForm() {
        QFETCH(GameVersion, from);
        QFETCH(GameVersion, to);
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, converted);
        const QByteArray script = "bind w +forward\r\n" + line + "\r\nbind s +back\r\n";
        const auto result = convertScript(script, from, to);
        QVERIFY(result.ok());
        QVERIFY(result.value().report.proven());
        QCOMPARE(result.value().bytes, "bind w +forward\r\n" + converted + "\r\nbind s +back\r\n");
    }

    // A shield, a Galil, a FAMAS into 1.3: the commands stay as they were, listed with their
    // lines; the rest of the key still buys the same.
    void itemsTheNewVersionDoesNotSell() {
        // The PB alias is defined after the bind that calls it, yet the proof for F5 still follows
        // it.
        const QByteArray script = "bind F5 \"galil;famas;PB\"\nalias PB \"primammo\"\n"
                                  "bind F6 \"shield;vesthelm\"\n"_qba;
        const auto result = convertScript(script, GameVersion::Cs16, GameVersion::Cs13);
        QVERIFY(result.ok());
        const ConversionReport &report = result.value().report;
        QCOMPARE(result.value().bytes, "bind F5 \"galil;famas;PB\"\nalias PB \"buy;menuselect 6\"\n"
                                       "bind F6 \"shield;buyequip;menuselect 2\"\n"_qba);
        QVERIFY(report.proven());
        QCOMPARE(report.unsold.size(), 3);
        QCOMPARE(report.unsold.at(0).item, BuyItem::Galil);
        QCOMPARE(report.unsold.at(1).item, BuyItem::Famas);
        QCOMPARE(report.unsold.at(2).item, BuyItem::Shield);
        QCOMPARE(report.unsold.at(2).line, 3);
        QCOMPARE(report.unsold.at(2).command, u"shield"_s);
        QCOMPARE(report.keys.size(), 2);
        QCOMPARE(report.keys.at(0).key, u"F5"_s);
        QCOMPARE(report.keys.at(0).verdict, KeyProof::Verdict::SameButUnsold);
        // With galil and famas unsold, F5's first item list holds only the primary ammunition
        // bought through PB.
        QCOMPARE(report.keys.at(0).after.items[0], QList<BuyItem>{BuyItem::PrimaryAmmo});
        QCOMPARE(report.keys.at(1).verdict, KeyProof::Verdict::SameButUnsold);
    }

    // The 1.6 menus give each team its own rifle at a key; the 1.3 menus cannot: the proof
    // says so.
    void aKeyThatWouldBuySomethingElseIsNotProven() {
        // before.items holds one list per index. Here the same key buys AK47 at index 0 and Scout
        // at index 1, which the 1.3 menus cannot reproduce.
        const QByteArray script =
            "setinfo _vgui_menus 0\nbind q \"buy;menuselect 4;menuselect 2\"\n"_qba;
        const auto result = convertScript(script, GameVersion::Cs16, GameVersion::Cs13);
        QVERIFY(result.ok());
        const ConversionReport &report = result.value().report;
        // A Differs verdict leaves the conversion ok; it only makes the report unproven.
        QVERIFY(!report.proven());
        QCOMPARE(report.keys.size(), 1);
        QCOMPARE(report.keys.first().verdict, KeyProof::Verdict::Differs);
        QCOMPARE(report.keys.first().before.items[0], QList<BuyItem>{BuyItem::Ak47});
        QCOMPARE(report.keys.first().before.items[1], QList<BuyItem>{BuyItem::Scout});
        QCOMPARE(report.keys.first().line, 2);
    }

    // The 1.3 script needs no rewrite for 1.5, so every byte is kept and no line is listed as
    // changed.
    void sameFormKeepsEveryByte() {
        const QByteArray script = created(GameVersion::Cs13);
        const auto result = convertScript(script, GameVersion::Cs13, GameVersion::Cs15);
        QVERIFY(result.ok());
        QCOMPARE(result.value().bytes, script);
        QVERIFY(result.value().report.changedLines.isEmpty());
        QVERIFY(result.value().report.proven());
    }

    // The game reads nothing after a NUL byte, and no UTF-16 file.
    void whatTheGameDoesNotRead() {
        // The _qba literal keeps the embedded NUL. Only the line before it is converted, and
        // everything after the NUL is left as it was.
        const QByteArray script = "bind a deagle\n\0bind b deagle\nbind c deagle\n"_qba;
        const auto result = convertScript(script, GameVersion::Cs16, GameVersion::Cs13);
        QVERIFY(result.ok());
        QCOMPARE(result.value().bytes,
                 "bind a \"buy;menuselect 1;menuselect 3\"\n\0bind b deagle\nbind c deagle\n"_qba);
        // The explicit length of 10 keeps the NUL bytes: a two-byte byte-order mark followed by
        // four two-byte characters.
        const QByteArray utf16("\xff\xfe"
                               "b\0i\0n\0d\0",
                               10);
        QVERIFY(!convertScript(utf16, GameVersion::Cs13, GameVersion::Cs16).ok());
        // A UTF-16 file is refused with the reason Utf16File instead of being converted.
        QCOMPARE(convertScript(utf16, GameVersion::Cs13, GameVersion::Cs16).reason(),
                 ConversionRefusal::Utf16File);
    }
};

// QTEST_GUILESS_MAIN supplies main() without a GUI application. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(ConversionTest)
#include "tst_conversion.moc"
