/*
 * Tests the purchases a simulated console makes when a bound key is pressed. A script runs in a
 * ConsoleSimulator set to one game version. A press returns a SimulationStep, and each of its
 * purchases carries a PurchaseEvent plus the command and place that caused it. itemsSold turns
 * those events into the items each team received. The checks cover every buy key buildConfig
 * creates, how versions read menu numbers, names and letter case, each team's outcome, and the
 * outcomes-only mode.
 */
#include "builder/configbuilder.h"
#include "console/running/simulator.h"
#include "model/actions.h"
#include "support/sampleforms.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

Q_DECLARE_METATYPE(quorbind::GameVersion)
Q_DECLARE_METATYPE(quorbind::Action)

namespace {

// What a step gave each team, as "T: ak47 primammo | CT: m4a1 primammo".
QString bought(const SimulationStep &step) {
    QList<PurchaseEvent> events;
    for (const SimulatedPurchase &purchase : step.purchases)
        events << purchase.event;
    QStringList teams;
    for (const Team team : BothTeams) {
        QStringList items;
        // Items keep the order itemsSold gives them, so the expected strings also fix the order of
        // purchase.
        for (const BuyItem item : itemsSold(events, team))
            items << buyItemInfo(item).key.toString();
        // A team that received nothing shows as the bare tag, which is why rows expect "T: | CT:"
        // when nothing was bought.
        teams << (team == Team::Terrorist ? u"T:"_s : u"CT:"_s) +
                     (items.isEmpty() ? QString() : u' ' + items.join(u' '));
    }
    return teams.join(u" | "_s);
}

// Runs the script in a fresh console for the given version and presses the key once, "q" unless
// another is given. Only that one press is reported, and the key is never released.
QString run(GameVersion game, const QString &script, const QString &key = u"q"_s) {
    ConsoleSimulator console;
    console.setGame(ScriptGame{GoldSrcGame::CounterStrike, game});
    console.runScript(script);
    return bought(console.press(key));
}

} // namespace

class BuyingTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each buy key of a created script, pressed in its version, buys each team the item the
    // key is for (or nothing where it is not sold to that team), then the slot's ammunition.
    void everyCreatedBuyKeyBuysItsItems_data() {
        QTest::addColumn<GameVersion>("game");
        QTest::addColumn<Action>("action");
        for (const GameVersionInfo &version : GameVersions)
            for (const Action action : actionsOf(version.id)) {
                // Only weapon and equipment purchases get a row. Each row is named by the version
                // and the action's number, since an action's name is not used here.
                const BindKind kind = actionInfo(action).kind;
                if (kind == BindKind::BuyWeapon || kind == BindKind::BuyEquipment)
                    QTest::addRow("%s %d", qPrintable(version.shown.toString()), int(action))
                        << version.id << action;
            }
    }
    void everyCreatedBuyKeyBuysItsItems() {
        QFETCH(GameVersion, game);
        QFETCH(Action, action);
        // everyPickerSet gives the settings a created script would hold for this version.
        // settings.key then finds the key the action was put on.
        const Settings settings = samples::everyPickerSet(game);
        ConsoleSimulator console;
        console.setGame(ScriptGame{GoldSrcGame::CounterStrike, game});
        console.runScript(buildConfig(settings).join(u'\n'));
        const SimulationStep step = console.press(settings.key(action));
        QList<PurchaseEvent> events;
        for (const SimulatedPurchase &purchase : step.purchases)
            events << purchase.event;
        const ActionInfo &info = actionInfo(action);
        for (const Team team : BothTeams) {
            QList<BuyItem> expected;
            // Items the action lists but the version does not sell to this team are left out. For
            // example, a key for one team's rifle expects nothing for the other team apart from
            // ammunition.
            for (const BuyItem item : info.buys.list())
                if (isSoldTo(item, team, game))
                    expected << item;
            // Only weapon buys append ammunition, for the ammo slot of the action's first item, so
            // it is expected last. Equipment buys add none.
            if (info.kind == BindKind::BuyWeapon)
                expected << slotAmmo(ammoSlot(info.buys.items[0]));
            // Both sides are lists, so the comparison also checks the order of purchase.
            QCOMPARE(itemsSold(events, team), expected);
        }
    }

    void whatTheGameMakesOfCommands_data() {
        QTest::addColumn<GameVersion>("game");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("result");
        const auto v13 = GameVersion::Cs13;
        const auto v16 = GameVersion::Cs16;
        // The same four commands give different items per version and per menu setting, as the
        // rows below show.
        const QString menus = u"bind q \"buy;menuselect 4;menuselect 1;menuselect 3\""_s;
        QTest::newRow("1.3 menus, a key for each team") << v13 << menus << u"T: ak47 | CT: m4a1"_s;
        QTest::newRow("1.6 menus while the graphical menus are on")
            << v16 << menus << u"T: | CT:"_s;
        QTest::newRow("1.6 menus with _vgui_menus 0")
            << v16 << u"setinfo _vgui_menus 0\n"_s + menus << u"T: galil scout | CT: famas m4a1"_s;
        QTest::newRow("1.6 menus, the 1.3 info key does nothing")
            << v16 << u"setinfo vgui_menus 0\n"_s + menus << u"T: | CT:"_s;
        QTest::newRow("menu stays open for a second flashbang")
            << v13 << u"bind q \"buyequip;menuselect 3;menuselect 3\""_s
            << u"T: flash flash | CT: flash flash"_s;
        // Selecting 10 closes the buy menu, so the following menuselect 1 reaches no menu.
        QTest::newRow("10 closes the menu")
            << v13 << u"bind q \"buy;menuselect 2;menuselect 10;menuselect 1\""_s << u"T: | CT:"_s;
        // Opening the radio menu means the next number selects from it, not from the buy menu.
        QTest::newRow("a radio menu takes the keys")
            << v13 << u"bind q \"buy;menuselect 2;radio1;menuselect 1\""_s << u"T: | CT:"_s;
        QTest::newRow("the 1.3 game takes buy as written")
            << v13 << u"bind q \"BUY;menuselect 2;menuselect 1\""_s << u"T: | CT:"_s;
        QTest::newRow("the 1.6 client takes buy in any case")
            << v16 << u"setinfo _vgui_menus 0\nbind q \"BUY;menuselect 2;menuselect 1\""_s
            << u"T: m3 | CT: m3"_s;
        // Rifle names are sold only to their team and ignore letter case. nighthaw buys the
        // deagle, and buyammo2 goes to both teams.
        QTest::newRow("1.6 names") << v16 << u"bind q \"m4a1;AK47;nighthaw;buyammo2\""_s
                                   << u"T: ak47 deagle buyammo2 | CT: m4a1 deagle buyammo2"_s;
        // VESTHELM in capitals buys nothing, vest goes to both teams, and the defuser and shield
        // only to the counter-terrorists.
        QTest::newRow("1.6 equipment names as written")
            << v16 << u"bind q \"VESTHELM;vest;defuser;shield\""_s
            << u"T: vest | CT: vest defuser shield"_s;
        QTest::newRow("1.3 has no names") << v13 << u"bind q \"ak47;vesthelm\""_s << u"T: | CT:"_s;
        // menuselect 7 in the buy menu gives secondary ammunition; primammo, named after it, adds
        // primary.
        QTest::newRow("ammunition by menu and by name")
            << v16 << u"setinfo _vgui_menus 0\nbind q \"buy;menuselect 7;primammo\""_s
            << u"T: secammo primammo | CT: secammo primammo"_s;
    }
    void whatTheGameMakesOfCommands() {
        QFETCH(GameVersion, game);
        QFETCH(QString, script);
        QFETCH(QString, result);
        QCOMPARE(run(game, script), result);
    }

    // Each purchase tells each team's outcome: a 1.3 key the player's team cannot buy is "not
    // sold", a key of the menus under the graphical menus is taken by none.
    void outcomesForEachTeam() {
        ConsoleSimulator console;
        console.runScript(u"bind q \"buy;menuselect 4;menuselect 1\""_s);
        const SimulationStep step = console.press(u"q");
        // In 1.3, one press records a single purchase that holds an outcome for both teams.
        QCOMPARE(step.purchases.size(), 1);
        const PurchaseEvent &event = step.purchases.first().event;
        QCOMPARE(event.of(Team::Terrorist)->item, BuyItem::Ak47);
        QCOMPARE(event.of(Team::Terrorist)->outcome, PurchaseOutcome::Sold);
        QCOMPARE(event.of(Team::CounterTerrorist)->outcome, PurchaseOutcome::NotSoldToTeam);
        // The purchase points back at the command that completed it and at its script line, which
        // counts from 1.
        QCOMPARE(step.purchases.first().command, u"menuselect 1"_s);
        QCOMPARE(step.purchases.first().place.line, 1);

        // The game ignores a second press of a key held down: let it go first.
        console.release(u"q");
        // The script is not run again: the same bind is now read as 1.6. The item for the
        // counter-terrorists becomes the famas, and the graphical menus swallow the keys.
        console.setGame(ScriptGame{GoldSrcGame::CounterStrike, GameVersion::Cs16});
        const SimulationStep ignored = console.press(u"q");
        QCOMPARE(ignored.purchases.size(), 1);
        QCOMPARE(ignored.purchases.first().event.of(Team::CounterTerrorist)->item, BuyItem::Famas);
        QCOMPARE(ignored.purchases.first().event.of(Team::CounterTerrorist)->outcome,
                 PurchaseOutcome::MenusIgnoreKeys);

        ConsoleSimulator later;
        later.setGame(ScriptGame{GoldSrcGame::CounterStrike, GameVersion::Cs16});
        later.runScript(u"bind F1 autobuy\nbind F2 rebuy"_s);
        // Each press adds to the same console, so F1 and F2 are read in order against one script.
        QCOMPARE(later.press(u"F1").purchases.first().event.kind, PurchaseEvent::Kind::Autobuy);
        QCOMPARE(later.press(u"F2").purchases.first().event.kind, PurchaseEvent::Kind::Rebuy);
    }

    // The check runs only what decides outcomes, and buys nothing.
    void outcomesOnlyRecordsNoPurchases() {
        ConsoleSimulator console;
        // In outcomes-only mode the same bind that bought a rifle in outcomesForEachTeam records
        // no purchase at all.
        console.setOutcomesOnly(true);
        console.runScript(u"bind q \"buy;menuselect 4;menuselect 1\""_s);
        QVERIFY(console.press(u"q").purchases.isEmpty());
    }
};

QTEST_GUILESS_MAIN(BuyingTest)
#include "tst_buying.moc"
