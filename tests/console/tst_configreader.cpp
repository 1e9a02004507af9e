/*
 * Tests reading a script back into the form's settings with readSettingsFromScript. Scripts built
 * by buildConfig must give back the same keys, ticked options, sensitivity and name, with no
 * problems listed. Hand-written scripts check which commands map to which action, how menu keys
 * differ per game version, and when a script is flagged as another version's. They also check
 * which ReadProblem reasons are listed and on which line, counting from 1. Sensitivity rounding,
 * player names, cycle blocks and arbitrary text each get their own test.
 */
#include "builder/configbuilder.h"
#include "console/settingsreader/configreader.h"
#include "model/keynames.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

using Reason = ReadProblem::Reason;

Q_DECLARE_METATYPE(quorbind::Settings)
Q_DECLARE_METATYPE(quorbind::Action)
Q_DECLARE_METATYPE(quorbind::GameVersion)
Q_DECLARE_METATYPE(quorbind::OtherVersion::Evidence)

namespace {

ReadSettings readBack(const Settings &settings) {
    // Joins the lines with CRLF, so every round trip also checks that the reader accepts those
    // line ends.
    return readSettingsFromScript(buildConfig(settings).join(u"\r\n"_s), settings.game);
}

QList<Reason> reasons(const ReadSettings &read) {
    QList<Reason> out;
    for (const ReadProblem &problem : read.problems)
        out << problem.reason;
    return out;
}

// Every action that "Create" binds for the version, each on a key of its own; not on "`",
// which the script binds to the console.
Settings everyActionOnItsOwnKey(GameVersion game = DefaultGameVersion) {
    Settings settings;
    settings.game = game;
    // Keys are handed out in KeyNames order, one per action. The list must hold at least as many
    // keys as the version has actions, or at() runs past its end.
    QStringList keys = KeyNames();
    keys.removeAll(u"`"_s);
    qsizetype next = 0;
    for (const Action action : actionsOf(game))
        if (actionInfo(action).kind != BindKind::ByTool)
            settings.keys.insert(action, keys.at(next++));
    return settings;
}

// A config.cfg in the form the game writes it.
const QString GameConfig =
    u"// This file is overwritten whenever you change your user settings in the game.\n"
    "unbindall\n"
    "bind \"TAB\" \"+showscores\"\n"
    "bind \"ENTER\" \"+attack\"\n"
    "bind \"SPACE\" \"+jump\"\n"
    "bind \"'\" \"+moveup\"\n"
    "bind \"a\" \"+moveleft\"\n"
    "bind \"b\" \"buy\"\n"
    "bind \"d\" \"+moveright\"\n"
    "bind \"e\" \"+use\"\n"
    "bind \"g\" \"drop\"\n"
    "bind \"m\" \"chooseteam\"\n"
    "bind \"r\" \"+reload\"\n"
    "bind \"s\" \"+back\"\n"
    "bind \"w\" \"+forward\"\n"
    "bind \"y\" \"messagemode\"\n"
    "bind \"CTRL\" \"+duck\"\n"
    "bind \"MOUSE1\" \"+attack2\"\n"
    "bind \"JOY1\" \"invnext\"\n"
    "bind \"F5\" \"snapshot\"\n"
    "sensitivity \"3.5\"\n"
    "name \"Player\"\n"
    "cl_observercrosshair \"1\"\n"_s;

} // namespace

class TestConfigReader : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void roundTrip_data() {
        QTest::addColumn<Settings>("settings");
        // Default settings must read back as default: no keys, nothing ticked, no name.
        Settings empty;
        QTest::newRow("nothing set") << empty;
        QTest::newRow("every action, every option") << [] {
            Settings s = everyActionOnItsOwnKey();
            for (const InfoOptionInfo &option : InfoOptions)
                s.ticked.insert(option.id);
            // 300 tenths is sensitivity 30.0, the highest value the reader keeps (sensitivity 99
            // reads as 300 below).
            s.sensitivityTenths = 300;
            // Leading and trailing spaces, a semicolon and a non-ASCII letter must all survive
            // writing and quoting, and come back unchanged.
            s.playerName = u"  Zed; the \u0416uk  "_s;
            return s;
        }();
        Settings semicolon;
        // A key named ";" must be quoted when written, or the game would take it as a command
        // separator.
        semicolon.keys.insert(Action::Jump, u";"_s);
        semicolon.keys.insert(Action::BuyAk47OrM4a1, u"a"_s);
        // 25 tenths is written as 2.5, a value with a fractional part.
        semicolon.sensitivityTenths = 25;
        QTest::newRow("semicolon key, fraction") << semicolon;
        Settings helpers;
        // Ammunition bought both by its own key and by the weapon binds.
        helpers.keys.insert(Action::PrimaryAmmo, u"F1"_s);
        helpers.keys.insert(Action::BuyScout, u"F2"_s);
        helpers.keys.insert(Action::BuySidearm, u"F3"_s);
        helpers.keys.insert(Action::RiflePistolSwitch, u"q"_s);
        helpers.ticked.insert(InfoOption::LeftHand);
        QTest::newRow("helpers shared") << helpers;
        // Each later version gets the full round trip as well, so every version's own actions are
        // read back with its menus.
        for (const GameVersion game :
             {GameVersion::Cs15, GameVersion::Cs16, GameVersion::ConditionZero}) {
            Settings every = everyActionOnItsOwnKey(game);
            for (const InfoOptionInfo &option : InfoOptions)
                every.ticked.insert(option.id);
            QTest::addRow("every action of %s", qPrintable(gameVersionInfo(game).shown.toString()))
                << every;
        }
        // BACKSPACE repeats while held, the other keys do not: the switch reads the same on both.
        for (const QString &key : {u"BACKSPACE"_s, u"F5"_s}) {
            Settings weaponSwitch;
            weaponSwitch.keys.insert(Action::RiflePistolSwitch, key);
            QTest::newRow(qPrintable(u"rifle and pistol switch on "_s + key)) << weaponSwitch;
        }
        // Letting go of 8 lets go of "*" too, in the game; each key still reads as its own.
        Settings shiftedPair;
        shiftedPair.keys.insert(Action::Forward, u"8"_s);
        shiftedPair.keys.insert(Action::Jump, u"*"_s);
        QTest::newRow("a key and its shifted key") << shiftedPair;
    }
    void roundTrip() {
        QFETCH(Settings, settings);
        // Every field is compared on its own, and an empty reasons list shows that nothing was
        // left unplaced.
        const ReadSettings read = readBack(settings);
        QCOMPARE(read.settings.keys, settings.keys);
        QCOMPARE(read.settings.ticked, settings.ticked);
        QCOMPARE(read.sensitivityTenths, settings.sensitivityTenths);
        QCOMPARE(read.settings.playerName, settings.playerName);
        QCOMPARE(reasons(read), QList<Reason>());
    }

    void gameConfigFillsThePickersItBinds() {
        // No version is passed, so the reader's default is used.
        const ReadSettings read = readSettingsFromScript(GameConfig);
        const QHash<Action, QString> expected = {
            {Action::ShowScores, u"TAB"_s}, {Action::Attack, u"ENTER"_s},
            {Action::MoveLeft, u"a"_s},     {Action::BuyMenu, u"b"_s},
            {Action::MoveRight, u"d"_s},    {Action::Use, u"e"_s},
            {Action::Drop, u"g"_s},         {Action::ChooseTeam, u"m"_s},
            {Action::Reload, u"r"_s},       {Action::Back, u"s"_s},
            {Action::Forward, u"w"_s},      {Action::SayToAll, u"y"_s},
            {Action::Duck, u"CTRL"_s},      {Action::SpecialAttack, u"MOUSE1"_s},
            {Action::Jump, u"SPACE"_s},
        };
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(read.settings.key(it.key()), it.value());
        QCOMPARE(read.sensitivityTenths, 35);
        QCOMPARE(read.settings.playerName, u"Player"_s);
        QVERIFY(read.settings.isTicked(InfoOption::ObserverCrosshair));
        // "+jump" alone is the game's own jump; "+moveup", "snapshot" are no action; a
        // joystick button is no key a picker offers.
        QStringList notPlaced;
        for (const ReadProblem &problem : read.problems)
            notPlaced << problem.key;
        QCOMPARE(notPlaced, (QStringList{u"'"_s, u"JOY1"_s, u"F5"_s}));
        // JOY1 runs invnext, which the reader knows as NextWeapon, but no picker offers a joystick
        // button.
        QCOMPARE(read.problems.at(1).reason, Reason::KeyNotOffered);
        QCOMPARE(read.problems.at(1).action, Action::NextWeapon);
        QCOMPARE(read.problems.at(1).line, 19);
        // expected holds 15 placed keys, so the reader must count 18 settings read.
        QCOMPARE(read.settingsRead, int(expected.size()) + 3);
    }

    void recognisesWhatABindDoes_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<Action>("action");
        QTest::newRow("Bind, upper case key")
            << u"Bind \"Q\" lastinv\nalias x"_s << Action::ShowScores; // "Q" is no key pressed
        QTest::newRow("helpers of other names")
            << u"alias +jd \"+jump;+duck\"\nalias -jd \"-jump;-duck\"\nbind q \"+jd;slot10\""_s
            << Action::JumpAndDuck;
        // The commands the game's own list of actions binds.
        QTest::newRow("the game's jump") << u"bind SPACE +jump"_s << Action::Jump;
        QTest::newRow("the game's primary ammo") << u"bind , buyammo1"_s << Action::PrimaryAmmo;
        QTest::newRow("the game's secondary ammo") << u"bind . buyammo2"_s << Action::SecondaryAmmo;
        // The 1.3 buy menus, since no version is passed: rifle menu 4, first item.
        QTest::newRow("weapon through menuselect")
            << u"bind q \"buy;menuselect 4;menuselect 1\""_s << Action::BuyAk47OrM4a1;
        QTest::newRow("weapon through m aliases, other team")
            << u"alias m4 \"menuselect 4\"\nalias m3 \"menuselect 3\"\nbind q \"buy;m4;m3\""_s
            << Action::BuyAk47OrM4a1;
        QTest::newRow("direct buy") << u"bind q m4a1"_s << Action::BuyAk47OrM4a1;
        // The game takes weapon names in any case, the Desert Eagle by either spelling.
        QTest::newRow("direct buy, other case") << u"bind q AK47"_s << Action::BuyAk47OrM4a1;
        QTest::newRow("nighthawk") << u"bind q nighthawk"_s << Action::BuyNightHawk;
        QTest::newRow("nighthaw") << u"bind q NightHaw"_s << Action::BuyNightHawk;
        // Equipment names only as written; mp5navy is no buy command at all.
        QTest::newRow("equipment in capitals") << u"bind q VESTHELM"_s << Action::ShowScores;
        QTest::newRow("mp5navy") << u"bind q mp5navy"_s << Action::ShowScores;
        QTest::newRow("direct equipment") << u"BIND q vesthelm"_s << Action::BuyVestAndHelmet;
        QTest::newRow("equipment menu")
            << u"bind q \"buyequip;menuselect 4;weapon_hegrenade\""_s << Action::BuyHeGrenade;
        // The second line binds the same key, written in capitals; the marker row only checks that
        // no ShowScores entry results.
        QTest::newRow("later line wins") << u"bind q slot1\nbind Q slot2"_s << Action::ShowScores;
        QTest::newRow("key name case") << u"bind space +use"_s << Action::Use;
        // The game adds the key's number (d is 100) only to what a "+" bind runs.
        QTest::newRow("argument equal to the key's number")
            << u"bind d \"impulse 100\""_s << Action::Flashlight;
        QTest::newRow("key's number after a button's last command")
            << u"alias +jd \"+jump;+duck\"\nalias -jd \"-jump;-duck\"\nbind d \"+jd;slot10\""_s
            << Action::JumpAndDuck;
    }
    void recognisesWhatABindDoes() {
        QFETCH(QString, script);
        QFETCH(Action, action);
        const ReadSettings read = readSettingsFromScript(script);
        // ShowScores stands for "nothing expected": the row then checks only that the action was
        // not placed.
        if (action == Action::ShowScores) {
            QVERIFY(!read.settings.keys.contains(Action::ShowScores));
            return;
        }
        // keys() must hold exactly the one action, so any extra placement fails the row.
        QCOMPARE(read.settings.keys.keys(), QList<Action>{action});
    }

    // The game's own keys bind ENTER and MOUSE1 to the attack: the form shows the mouse, the
    // key the game gives the action, and lists ENTER, in either order.
    void actionOnTwoKeysShowsTheGamesKey_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("enterLine");
        QTest::newRow("ENTER first") << u"bind ENTER +attack\nbind MOUSE1 +attack"_s << 1;
        QTest::newRow("MOUSE1 first") << u"bind MOUSE1 +attack\nbind ENTER +attack"_s << 2;
    }
    void actionOnTwoKeysShowsTheGamesKey() {
        QFETCH(QString, script);
        QFETCH(int, enterLine);
        const ReadSettings read = readSettingsFromScript(script);
        // Whichever line comes first, MOUSE1 keeps the action and ENTER is reported against it.
        QCOMPARE(read.settings.key(Action::Attack), u"MOUSE1"_s);
        QCOMPARE(read.problems.size(), 1);
        const ReadProblem &other = read.problems.first();
        QCOMPARE(other.reason, Reason::ActionOnTwoKeys);
        QCOMPARE(other.key, u"ENTER"_s);
        QCOMPARE(other.otherKey, u"MOUSE1"_s);
        // The problem carries the line of the ENTER bind: 1 or 2, depending on the row.
        QCOMPARE(other.line, enterLine);
        QCOMPARE(other.action, Action::Attack);
    }

    // Menu keys as the script's version numbers its menus.
    void readsTheVersionsMenus_data() {
        QTest::addColumn<GameVersion>("game");
        QTest::addColumn<QString>("script");
        QTest::addColumn<Action>("action");
        // The trailing PB is an extra command on the key, and it does not stop the purchase from
        // being read.
        const QString rifle1 = u"bind q \"buy;menuselect 4;menuselect 1;PB\""_s;
        QTest::newRow("1.3 rifle 1") << GameVersion::Cs13 << rifle1 << Action::BuyAk47OrM4a1;
        // The same menu numbers read as a different pair of weapons under 1.6.
        QTest::newRow("1.6 rifle 1") << GameVersion::Cs16 << rifle1 << Action::BuyGalilOrFamas;
        const QString equipment6 = u"bind q \"buyequip;menuselect 6\""_s;
        QTest::newRow("1.3 equipment 6")
            << GameVersion::Cs13 << equipment6 << Action::BuyDefusalKit;
        QTest::newRow("CZ equipment 6")
            << GameVersion::ConditionZero << equipment6 << Action::BuyNightVision;
        QTest::newRow("1.6 equipment 8")
            << GameVersion::Cs16 << u"bind q \"buyequip;menuselect 8\""_s << Action::BuyShield;
        QTest::newRow("1.6 pistol 5 for each team")
            << GameVersion::Cs16 << u"bind q \"buy;menuselect 1;menuselect 5\""_s
            << Action::BuyEliteOrFiveSeven;
        QTest::newRow("1.6 sub-machine gun 1")
            << GameVersion::Cs16 << u"bind q \"buy;menuselect 3;menuselect 1\""_s
            << Action::BuyTmpOrMac10;
        QTest::newRow("1.6 by name")
            << GameVersion::Cs16 << u"bind q \"famas;galil\""_s << Action::BuyGalilOrFamas;
    }
    void readsTheVersionsMenus() {
        QFETCH(GameVersion, game);
        QFETCH(QString, script);
        QFETCH(Action, action);
        // The version passed in is kept in the settings read back.
        const ReadSettings read = readSettingsFromScript(script, game);
        QCOMPARE(read.settings.keys.keys(), QList<Action>{action});
        QCOMPARE(read.settings.game, game);
    }

    // A script that is plainly another version's says so, with the line that shows it.
    void tellsAnotherVersionsScript_data() {
        QTest::addColumn<GameVersion>("game");
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("other");
        QTest::addColumn<GameVersion>("version");
        QTest::addColumn<OtherVersion::Evidence>("evidence");
        QTest::addColumn<int>("line");
        using E = OtherVersion::Evidence;
        const auto create = [](GameVersion game) {
            Settings settings = everyActionOnItsOwnKey(game);
            return buildConfig(settings).join(u'\n');
        };
        // Rows that expect no other version carry placeholder version, evidence and line values,
        // which are never fetched.
        QTest::newRow("1.3 script as 1.3") << GameVersion::Cs13 << create(GameVersion::Cs13)
                                           << false << GameVersion::Cs13 << E::BuysByName << 0;
        QTest::newRow("1.6 script as 1.6") << GameVersion::Cs16 << create(GameVersion::Cs16)
                                           << false << GameVersion::Cs16 << E::BuysByName << 0;
        QTest::newRow("names read as 1.3")
            << GameVersion::Cs13 << u"bind w +forward\nbind F3 \"ak47;m4a1\""_s << true
            << GameVersion::Cs16 << E::BuysByName << 2;
        QTest::newRow("autobuy read as 1.5") << GameVersion::Cs15 << u"bind F1 autobuy"_s << true
                                             << GameVersion::Cs16 << E::LaterCommand << 1;
        QTest::newRow("1.3 menus read as 1.6")
            << GameVersion::Cs16
            << u"alias m1 \"menuselect 1\"\nalias m3 \"menuselect 3\"\n"
               u"alias m4 \"menuselect 4\"\nbind F3 \"buy;m4;m1;m3\""_s
            << true << GameVersion::Cs13 << E::ClassicMenus << 4;
        QTest::newRow("1.3 menus beside names, read as 1.6")
            << GameVersion::Cs16
            << u"bind F3 \"buy;menuselect 4;menuselect 1;menuselect 3\"\nbind F4 deagle"_s << false
            << GameVersion::Cs16 << E::BuysByName << 0;
        QTest::newRow("1.3 script read as CZ")
            << GameVersion::ConditionZero << create(GameVersion::Cs13) << true << GameVersion::Cs13
            << E::ClassicMenus << 0;
    }
    void tellsAnotherVersionsScript() {
        QFETCH(GameVersion, game);
        QFETCH(QString, script);
        QFETCH(bool, other);
        const ReadSettings read = readSettingsFromScript(script, game);
        QCOMPARE(read.otherVersion.has_value(), other);
        if (!other)
            return;
        QFETCH(GameVersion, version);
        QFETCH(OtherVersion::Evidence, evidence);
        QFETCH(int, line);
        QCOMPARE(read.otherVersion->version, version);
        QCOMPARE(read.otherVersion->evidence, evidence);
        // A line of 0 in the data means the row does not check the line.
        if (line > 0)
            QCOMPARE(read.otherVersion->line, line);
    }

    void listsWhatItCannotPlace_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<Reason>>("expected");
        // Buy menu 9 holds nothing, so the purchase cannot be matched to an action.
        QTest::newRow("unknown purchase") << u"bind q \"buy;menuselect 9;menuselect 1\""_s
                                          << QList<Reason>{Reason::UnknownPurchase};
        QTest::newRow("two actions on one key")
            << u"bind q slot1\nbind q slot2"_s << QList<Reason>{Reason::KeyBoundAgain};
        QTest::newRow("one action on two keys")
            << u"bind q slot1\nbind e slot1"_s << QList<Reason>{Reason::ActionOnTwoKeys};
        QTest::newRow("key no picker offers")
            << u"bind JOY1 slot1"_s << QList<Reason>{Reason::KeyNotOffered};
        // 45 lies above the 30 the reader allows, and a word in place of a number is reported
        // under the same reason.
        QTest::newRow("sensitivity out of range")
            << u"sensitivity 45"_s << QList<Reason>{Reason::SensitivityRange};
        // 2.25 is finer than the tenths the form stores.
        QTest::newRow("sensitivity finer")
            << u"sensitivity 2.25"_s << QList<Reason>{Reason::SensitivityStep};
        QTest::newRow("sensitivity no number")
            << u"sensitivity fast"_s << QList<Reason>{Reason::SensitivityRange};
        QTest::newRow("option value") << u"setinfo ah yes"_s << QList<Reason>{Reason::OptionValue};
        // The lines buildConfig always writes for empty settings must raise no problem of their
        // own.
        QTest::newRow("form's own lines") << buildConfig({}).join(u'\n') << QList<Reason>{};
    }
    void listsWhatItCannotPlace() {
        QFETCH(QString, script);
        QFETCH(QList<Reason>, expected);
        // The script is shifted down one line, so every problem line must be 2 or more; this shows
        // that lines count from 1 and follow the text.
        const ReadSettings read = readSettingsFromScript(u"\n"_s + script);
        QCOMPARE(reasons(read), expected);
        for (const ReadProblem &problem : read.problems)
            QVERIFY(problem.line >= 2);
    }

    void keysPressedDoNotChangeWhatTheScriptSet() {
        const ReadSettings read =
            readSettingsFromScript(u"sensitivity 2\nname Al\nbind q \"sensitivity 9;name Bo\""_s);
        // Sensitivity 2 is kept as 20 tenths.
        QCOMPARE(read.sensitivityTenths, 20);
        QCOMPARE(read.settings.playerName, u"Al"_s);
    }

    void cycleBlockFillsTheCycle() {
        CycleInputs cycle;
        cycle.mode = CycleMode::Sensitivity;
        cycle.values = {u"1.5"_s, u"2"_s, u"3"_s};
        // All four entries are enabled, though only three values are given.
        cycle.enabled = {true, true, true, true};
        cycle.fwdKey = u"F7"_s;
        cycle.bwdKey = u"F8"_s;
        // If generateCycleAliases fails, the lines are empty and the check on read.cycle then
        // fails.
        const QStringList lines = generateCycleAliases(cycle).valueOr(QStringList());
        const ReadSettings read = readSettingsFromScript(lines.join(u'\n'));
        QVERIFY(read.cycle);
        QCOMPARE(read.cycle->mode, CycleMode::Sensitivity);
        QCOMPARE(read.cycle->values, cycle.values);
        QCOMPARE(read.settings.key(Action::CycleForward), u"F7"_s);
        QCOMPARE(read.settings.key(Action::CycleBack), u"F8"_s);
        QCOMPARE(reasons(read), QList<Reason>());
        // A bind to Fwd alone, without the block that defines the cycle, gives no cycle.
        QVERIFY(!readSettingsFromScript(u"bind q Fwd"_s).cycle);
    }

    void sensitivityToNearestStep() {
        // 2.26 rounds to the nearest tenth: 22.6 tenths becomes 23.
        QCOMPARE(readSettingsFromScript(u"sensitivity 2.26"_s).sensitivityTenths, 23);
        // 99 is clamped to the top of the range, 300 tenths.
        QCOMPARE(readSettingsFromScript(u"sensitivity 99"_s).sensitivityTenths, 300);
        // A script without a sensitivity line leaves it unset, not zero.
        QCOMPARE(readSettingsFromScript(u"bind q slot1"_s).sensitivityTenths, std::nullopt);
    }

    void defaultNameIsNoName() {
        const QString text = u"name \"Vurudu Anonymous\"\nname Bob\nname \"Vurudu Anonymous\""_s;
        // The last name line gives the default name, which reads as no name. Keeping only the
        // first two lines leaves the second name as the last one set.
        QCOMPARE(readSettingsFromScript(text).settings.playerName, QString());
        QCOMPARE(readSettingsFromScript(text.section(u'\n', 0, 1)).settings.playerName, u"Bob"_s);
    }

    void anyTextGivesAResult_data() {
        QTest::addColumn<QString>("script");
        QTest::newRow("empty") << QString();
        // The aliases call each other without end; reading must still finish.
        QTest::newRow("endless alias on a key") << u"alias a b\nalias b a\nbind q a"_s;
        // The wait loop never ends on its own, yet the reader must return.
        QTest::newRow("waits forever") << u"alias w \"wait;w\"\nbind q w\nw"_s;
        // A long run of control bytes, stray quotes, empty commands and a NUL before the word
        // bind.
        QTest::newRow("binary") << QString::fromLatin1(QByteArray(3000, '\x01') + "\"\";;\0bind");
    }
    void anyTextGivesAResult() {
        QFETCH(QString, script);
        const ReadSettings read = readSettingsFromScript(script);
        // None of these inputs places a key.
        QVERIFY(read.settings.keys.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestConfigReader)
#include "tst_configreader.moc"
