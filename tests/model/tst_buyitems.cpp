/*
 * Checks the buy-menu data: which item each menu key gives for a layout, category and team, which
 * words name an item directly, who may buy what in which game version, and the weapon option lists
 * the compound alias offers. Rows name items by their key string, so one column type compares
 * every case, with an empty string for "no item".
 */
#include "model/actions.h"
#include "model/buyitems.h"
#include "model/keynames.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

// These declarations let the enums serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(quorbind::MenuLayout)
Q_DECLARE_METATYPE(quorbind::BuyCategory)
Q_DECLARE_METATYPE(quorbind::Team)

namespace {

// Maps an optional item to its key, or to an empty string when there is none, so "no item at this
// key" compares like any other row.
QString keyOf(std::optional<BuyItem> item) {
    return item ? buyItemInfo(*item).key.toString() : QString();
}

} // namespace

class BuyItemsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The menus as the games number them (ReGameDLL_CS client.cpp BuyPistol..BuyItem for 1.6;
    // the 1.3 titles.txt menus, where the other team's item keeps its number).
    void menuKeysOfEachLayoutAndTeam_data() {
        QTest::addColumn<MenuLayout>("layout");
        QTest::addColumn<BuyCategory>("category");
        QTest::addColumn<Team>("team");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("item");
        using C = BuyCategory;
        // Short aliases keep each row on one line.
        const auto T = Team::Terrorist;
        const auto CT = Team::CounterTerrorist;
        const auto classic = MenuLayout::Classic;
        const auto modern = MenuLayout::Modern;
        QTest::newRow("1.3 pistol 1") << classic << C::Pistol << T << 1 << u"usp"_s;
        QTest::newRow("1.3 pistol 6, T") << classic << C::Pistol << T << 6 << u"fiveseven"_s;
        QTest::newRow("1.3 smg 4, CT") << classic << C::SubMachineGun << CT << 4 << u"mac10"_s;
        QTest::newRow("1.3 rifle 3") << classic << C::Rifle << T << 3 << u"m4a1"_s;
        QTest::newRow("1.3 rifle 8") << classic << C::Rifle << CT << 8 << u"sg550"_s;
        QTest::newRow("1.3 equipment 6") << classic << C::Equipment << CT << 6 << u"defuser"_s;
        QTest::newRow("1.3 equipment 7") << classic << C::Equipment << T << 7 << u"nvgs"_s;
        // A key past the last item of a menu gives no item, in either layout.
        QTest::newRow("1.3 equipment 8") << classic << C::Equipment << CT << 8 << QString();
        QTest::newRow("1.6 pistol 1") << modern << C::Pistol << CT << 1 << u"glock"_s;
        QTest::newRow("1.6 pistol 2") << modern << C::Pistol << T << 2 << u"usp"_s;
        QTest::newRow("1.6 pistol 3") << modern << C::Pistol << T << 3 << u"p228"_s;
        QTest::newRow("1.6 pistol 4") << modern << C::Pistol << CT << 4 << u"deagle"_s;
        // In the modern layout one key can give a different item per team, as pistol 5 does here.
        QTest::newRow("1.6 pistol 5, T") << modern << C::Pistol << T << 5 << u"elites"_s;
        QTest::newRow("1.6 pistol 5, CT") << modern << C::Pistol << CT << 5 << u"fiveseven"_s;
        QTest::newRow("1.6 pistol 6") << modern << C::Pistol << CT << 6 << QString();
        QTest::newRow("1.6 smg 1, T") << modern << C::SubMachineGun << T << 1 << u"mac10"_s;
        QTest::newRow("1.6 smg 1, CT") << modern << C::SubMachineGun << CT << 1 << u"tmp"_s;
        QTest::newRow("1.6 smg 2") << modern << C::SubMachineGun << T << 2 << u"mp5"_s;
        QTest::newRow("1.6 smg 3") << modern << C::SubMachineGun << CT << 3 << u"ump45"_s;
        QTest::newRow("1.6 smg 4") << modern << C::SubMachineGun << T << 4 << u"p90"_s;
        QTest::newRow("1.6 rifle 1, T") << modern << C::Rifle << T << 1 << u"galil"_s;
        QTest::newRow("1.6 rifle 1, CT") << modern << C::Rifle << CT << 1 << u"famas"_s;
        QTest::newRow("1.6 rifle 2, T") << modern << C::Rifle << T << 2 << u"ak47"_s;
        QTest::newRow("1.6 rifle 2, CT") << modern << C::Rifle << CT << 2 << u"scout"_s;
        QTest::newRow("1.6 rifle 6, T") << modern << C::Rifle << T << 6 << u"g3sg1"_s;
        QTest::newRow("1.6 rifle 6, CT") << modern << C::Rifle << CT << 6 << u"awp"_s;
        QTest::newRow("1.6 rifle 7") << modern << C::Rifle << CT << 7 << QString();
        QTest::newRow("1.6 equipment 6") << modern << C::Equipment << T << 6 << u"nvgs"_s;
        QTest::newRow("1.6 equipment 7, CT") << modern << C::Equipment << CT << 7 << u"defuser"_s;
        // A slot held for one team gives nothing to the other: key 7 is the defuser and key 8 the
        // shield, both for Counter-Terrorists only.
        QTest::newRow("1.6 equipment 7, T") << modern << C::Equipment << T << 7 << QString();
        QTest::newRow("1.6 equipment 8, CT") << modern << C::Equipment << CT << 8 << u"shield"_s;
        QTest::newRow("1.6 equipment 8, T") << modern << C::Equipment << T << 8 << QString();
    }
    void menuKeysOfEachLayoutAndTeam() {
        QFETCH(MenuLayout, layout);
        QFETCH(BuyCategory, category);
        QFETCH(Team, team);
        QFETCH(int, key);
        QFETCH(QString, item);
        // itemAtMenuKey returns no value for an empty or unsold slot, and keyOf turns that into an
        // empty string.
        QCOMPARE(keyOf(itemAtMenuKey(layout, category, team, key)), item);
    }

    // Weapons by name in any case, the rest only as written; "mp5navy" names no purchase.
    void directNamesByTheGamesRules_data() {
        // The rows cover alternative names (Cv47, nighthawk, 12gauge) and the cut form nighthaw,
        // each mapping to a weapon's key, as well as words that name nothing.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("item");
        QTest::newRow("ak47") << u"ak47"_s << u"ak47"_s;
        QTest::newRow("AK47") << u"AK47"_s << u"ak47"_s;
        QTest::newRow("Cv47") << u"Cv47"_s << u"ak47"_s;
        QTest::newRow("deagle") << u"DEAGLE"_s << u"deagle"_s;
        QTest::newRow("nighthawk") << u"nighthawk"_s << u"deagle"_s;
        QTest::newRow("nighthaw") << u"nighthaw"_s << u"deagle"_s;
        QTest::newRow("12gauge") << u"12gauge"_s << u"m3"_s;
        QTest::newRow("mp5") << u"mp5"_s << u"mp5"_s;
        QTest::newRow("mp5navy") << u"mp5navy"_s << QString();
        QTest::newRow("vesthelm") << u"vesthelm"_s << u"vesthelm"_s;
        // Non-weapon names match only as written, so a capital letter refuses vesthelm. Ammo words
        // such as PRIMAMMO or buyammo1 name no item.
        QTest::newRow("Vesthelm") << u"Vesthelm"_s << QString();
        QTest::newRow("PRIMAMMO") << u"PRIMAMMO"_s << QString();
        QTest::newRow("shield") << u"shield"_s << u"shield"_s;
        QTest::newRow("buyammo1") << u"buyammo1"_s << QString();
        // Only ASCII letters fold, as in the C library.
        QTest::newRow("long s") << u"\u017Fcout"_s << QString();
    }
    void directNamesByTheGamesRules() {
        QFETCH(QString, word);
        QFETCH(QString, item);
        // itemByDirectName gives no value for an unknown word, which keyOf makes an empty string.
        QCOMPARE(keyOf(itemByDirectName(word)), item);
    }

    void whoMayBuyInWhichVersion() {
        // isSoldIn asks whether a version sells an item at all; isSoldTo adds the team. The shield
        // is absent in 1.5 and later sold only to Counter-Terrorists. Galil and FAMAS split by
        // team in 1.6. In 1.3 the scout is open to Terrorists while the defuse kit is not.
        QVERIFY(!isSoldIn(BuyItem::Shield, GameVersion::Cs15));
        QVERIFY(isSoldTo(BuyItem::Shield, Team::CounterTerrorist, GameVersion::Cs16));
        QVERIFY(!isSoldTo(BuyItem::Shield, Team::Terrorist, GameVersion::ConditionZero));
        QVERIFY(isSoldTo(BuyItem::Galil, Team::Terrorist, GameVersion::Cs16));
        QVERIFY(!isSoldTo(BuyItem::Famas, Team::Terrorist, GameVersion::Cs16));
        QVERIFY(!isSoldTo(BuyItem::DefuseKit, Team::Terrorist, GameVersion::Cs13));
        QVERIFY(isSoldTo(BuyItem::Scout, Team::Terrorist, GameVersion::Cs13));
    }

    // The compound alias's lists come from the weapon actions: 1.3's exactly as they were,
    // 1.6's with the Galil and the FAMAS in their menu place.
    void aliasOptionListsOfEachVersion() {
        QCOMPARE(PrimaryWeaponOptions(),
                 (QStringList{u"m3"_s, u"xm1014"_s, u"mp5"_s, u"tmp/mac-10"_s, u"p90"_s,
                              u"ump45"_s, u"ak-47/m4a1"_s, u"sg552/aug"_s, u"scout"_s, u"AWP"_s,
                              u"g3sg1/sg550"_s, u"m249"_s}));
        QCOMPARE(SecondaryWeaponOptions(), (QStringList{u"usp"_s, u"Glock"_s, u"Eagle"_s,
                                                        u"p228"_s, u"Berettas/Five-Seven"_s}));
        // 1.5 keeps 1.3's primary list unchanged.
        QCOMPARE(primaryWeaponOptions(GameVersion::Cs15), PrimaryWeaponOptions());
        const QStringList later = primaryWeaponOptions(GameVersion::Cs16);
        // 1.6 has one more primary entry, galil/famas, at index 6, where 1.3's list has
        // ak-47/m4a1.
        QCOMPARE(later.size(), 13);
        QCOMPARE(later.at(6), u"galil/famas"_s);
        // Condition Zero keeps 1.3's secondary list.
        QCOMPARE(secondaryWeaponOptions(GameVersion::ConditionZero), SecondaryWeaponOptions());
    }
};

// Runs the slots without a GUI application.
QTEST_GUILESS_MAIN(BuyItemsTest)
#include "tst_buyitems.moc"
