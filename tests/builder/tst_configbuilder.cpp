/*
 * These tests check buildConfig, which turns a Settings value into the list of script lines: key
 * per Action, ticked InfoOptions, sensitivity in tenths, player name and game version. Expected
 * scripts are put together from the constants below, in the order the builder writes its sections:
 * opening lines, standard binds, fixed options, info lines, rule, default name and typed name, buy
 * section, closing lines. Most tests cut out only the variable slices with standardBindsOf and
 * buySectionOf, which find the fixed lines around them. The data-driven slots pair a _data table
 * with a slot that fetches its columns.
 */
#include "builder/configbuilder.h"
#include "builder/lineforms.h"
#include "model/keynames.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

// These declarations let QTest::addColumn and QFETCH carry the three enum types as column values,
// which the _data tables below rely on.
Q_DECLARE_METATYPE(quorbind::Action)
Q_DECLARE_METATYPE(quorbind::InfoOption)
Q_DECLARE_METATYPE(quorbind::GameVersion)

namespace {

// The five lines a script with the default game begins with. standardBindsOf takes its size as the
// start of the bind section for every version: other versions change the text of the first two
// lines but not their count.
const QStringList Opening = {
    u"//---Config-for-CS-v1.3---\\\\"_s,
    u"//---Created-by-Dalvorenk's-Quorbind-v2.04/1.1.0.8(1.3)---\\\\"_s,
    u"unbindall"_s,
    u"Bind \"`\" \"toggleconsole\""_s,
    u"//---Standard-binds---\\\\\""_s,
};

// The options block comes right after the standard binds whatever the settings are, and it has 56
// lines. Its first line is the marker that standardBindsOf searches for. With no keys bound, the
// first info line therefore sits at 5 + 56 = 61.
QStringList fixedOptions() {
    return {
        u"//---Standart Options---\\\\"_s,
        u"_snd_mixahead 0.1"_s,
        u"bgmvolume 1"_s,
        u"brightness 10"_s,
        u"cl_backspeed 400"_s,
        u"cl_forwardspeed 400"_s,
        u"cl_himodels 0"_s,
        u"cl_nopred 0"_s,
        u"cl_observercrosshair 0"_s,
        u"cl_timeout 305"_s,
        u"con_color \"100 200 300\""_s,
        u"crosshair 1"_s,
        u"d_spriteskip 1"_s,
        u"gamma 1000"_s,
        u"gl_dither 1"_s,
        u"gl_flipmatrix 0"_s,
        u"gl_lightholes 0"_s,
        u"gl_monolights 0"_s,
        u"gl_overbright 1"_s,
        u"gl_polyoffset 4"_s,
        u"hisound 1"_s,
        u"hud_centerid 1"_s,
        u"hud_deadvoice_time 7"_s,
        u"hud_fastswitch 1"_s,
        u"hud_saytext_time 3"_s,
        u"joystick 0"_s,
        u"lookspring 0"_s,
        u"lookstrafe 0"_s,
        u"m_filter 1"_s,
        u"m_forward 1"_s,
        u"m_pitch 0.022"_s,
        u"m_side 0.8"_s,
        u"m_yaw 0.022"_s,
        u"mp_decals 0"_s,
        u"rate 25000"_s,
        u"s_a3d 0"_s,
        u"s_automax_distance 30"_s,
        u"s_automin_distance 2"_s,
        u"s_bloat 2"_s,
        u"s_distance 600"_s,
        u"s_doppler 0"_s,
        u"s_eax 1"_s,
        u"s_leafnum 0"_s,
        u"s_max_distance 1000"_s,
        u"s_min_distance 8"_s,
        u"s_numpolys 200"_s,
        u"s_polykeep 1000000000"_s,
        u"s_polysize 10000000"_s,
        u"s_refdelay 4"_s,
        u"s_refgain 0.4"_s,
        u"s_rolloff 1"_s,
        u"s_verbwet 0.25"_s,
        u"sv_aim 0"_s,
        u"volume 1"_s,
        u"hideradar"_s,
        u"r_decals 0"_s,
    };
}

const QStringList InfoOff = {u"setinfo ah 0"_s, u"setinfo lefthand 0"_s, u"setinfo dm 0"_s,
                             u"setinfo vgui_menus 0"_s, u"cl_observercrosshair 0"_s};
// The rule closes the info block, and nameLines checks that it sits directly before the default
// name line.
const QString Rule = u"//--------------------------\\\\"_s;
// The default name line is written even when a name is typed. The typed name then follows on the
// next line, which is why buySectionOf starts after this line and then skips one "name " line.
const QString DefaultName = u"name \"Vurudu Anonymous\""_s;
// This is the ending with the default game and no typed name. A typed name adds one more echo
// after the last of these lines. buySectionOf takes the first of them as the end of the buy
// section.
const QStringList Closing = {u"//---End-of-config---\\\\"_s, u"clear"_s,
                             u"echo \"Dalvorenk's Quorbind v2.04/1.1.0.8(1.3)\""_s};

// Builds Settings with a single action on a key and every other field left at its default. As
// emptySettingsGiveTheWholeFixedScript shows, the defaults give the 1.3 script.
Settings withKey(Action action, const QString &key) {
    Settings settings;
    settings.keys.insert(action, key);
    return settings;
}

// The lines between the opening lines and the fixed options block.
QStringList standardBindsOf(const QStringList &script) {
    // With one bind line written, the marker sits at index 6, so mid(5, 1) returns just that line.
    // With no binds the marker sits at 5 and the slice is empty.
    const qsizetype end = script.indexOf(u"//---Standart Options---\\\\"_s);
    return script.mid(Opening.size(), end - Opening.size());
}

// The lines between the default name line (and the typed one) and the closing lines.
QStringList buySectionOf(const QStringList &script) {
    // The slice starts just after the last default name line. If the next line starts with "name
    // ", it is the typed name and is skipped as well. Buy lines begin with "alias" or "bind", so
    // they are never mistaken for it.
    qsizetype begin = script.lastIndexOf(DefaultName) + 1;
    if (begin < script.size() && script.at(begin).startsWith(u"name "_s))
        ++begin;
    // The slice ends just before the first closing line. When no buy action is bound, begin equals
    // end and the section is empty.
    const qsizetype end = script.indexOf(Closing.first());
    return script.mid(begin, end - begin);
}

} // namespace

// Each private slot is run by QTest as one test. A slot ending in _data supplies rows to the slot
// of the same name without the suffix.
class ConfigBuilderTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Checks the key list against fixed positions and its size of 101. It also checks that no name
    // appears twice: the set built from the list must be as large as the list. The action counts
    // show that 25 of the 97 actions exist only in 1.6: 1.3 and 1.5 each have 72.
    void keyNamesAreTheConsoleNamesInPickerOrder() {
        const QStringList &names = KeyNames();
        QCOMPARE(names.size(), 101);
        QCOMPARE(names.at(0), u"1"_s);
        QCOMPARE(names.at(9), u"0"_s);
        QCOMPARE(names.at(22), u"`"_s);
        QCOMPARE(names.at(32), u"SPACE"_s);
        QCOMPARE(names.at(33), u"a"_s);
        QCOMPARE(names.at(58), u"z"_s);
        QCOMPARE(names.at(66), u"\\"_s);
        QCOMPARE(names.at(77), u"RIGHTARROW"_s);
        QCOMPARE(names.at(79), u"*"_s);
        QCOMPARE(names.at(93), u"KP_PGUP"_s);
        QCOMPARE(names.at(95), u"MOUSE2"_s);
        QCOMPARE(names.mid(96), (QStringList{u"MOUSE3"_s, u"MWHEELUP"_s, u"MWHEELDOWN"_s,
                                             u"MOUSE4"_s, u"MOUSE5"_s}));
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        QCOMPARE(actions().size(), 97u);
        QCOMPARE(actionsOf(GameVersion::Cs13).size(), 72);
        QCOMPARE(actionsOf(GameVersion::Cs15).size(), 72);
        QCOMPARE(actionsOf(GameVersion::Cs16).size(), 97);
    }

    // With every variable section empty, the script is exactly the fixed constants in section
    // order. There are no standard binds and no buy section, and the menu aliases are left out
    // too.
    void emptySettingsGiveTheWholeFixedScript() {
        QStringList expected = Opening;
        // A sensitivity never set writes no line: the game keeps the player's own.
        expected << fixedOptions() << InfoOff << Rule << DefaultName << Closing;
        QCOMPARE(buildConfig(Settings{}), expected);
    }

    // Each row binds one action and lists every line the standard-bind section then holds. That
    // includes any aliases, which must come before the bind that calls them.
    void standardBindRow_data() {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("view scores")
            << Action::ShowScores << u"TAB"_s << QStringList{u"bind TAB +showscores"_s};
        QTest::newRow("slot 10 on 0")
            << Action::Slot10 << u"0"_s << QStringList{u"bind 0 slot10"_s};
        QTest::newRow("slot 3") << Action::Slot3 << u"3"_s << QStringList{u"bind 3 slot3"_s};
        QTest::newRow("jump") << Action::Jump << u"SPACE"_s
                              << QStringList{u"bind SPACE \"+jump;slot10\""_s};
        // For this action the bind line has two blanks after "bind", and the two Tjump aliases
        // come first.
        QTest::newRow("jump and duck, two blanks")
            << Action::JumpAndDuck << u"SPACE"_s
            << QStringList{u"alias +Tjump \"+jump;+duck\""_s, u"alias -Tjump \"-jump;-duck\""_s,
                           u"bind  SPACE \"+Tjump;slot10\""_s};
        QTest::newRow("cancel reload")
            << Action::CancelReload << u"q"_s
            << QStringList{u"alias +CancelReload \"weapon_knife\""_s,
                           u"alias -CancelReload \"wait;lastinv\""_s, u"bind q +CancelReload"_s};
        QTest::newRow("primary ammo")
            << Action::PrimaryAmmo << u","_s
            << QStringList{u"alias PB \"buy;menuselect 6\""_s, u"bind , PB"_s};
        QTest::newRow("secondary ammo")
            << Action::SecondaryAmmo << u"."_s
            << QStringList{u"alias SB \"buy;menuselect 7\""_s, u"bind . SB"_s};
        // The bare TRifle line runs once when the script is executed. This defines Weap before the
        // key is ever pressed, and each call of Weap then points Weap at the other alias.
        QTest::newRow("rifle-pistol switch")
            << Action::RiflePistolSwitch << u"F1"_s
            << QStringList{u"alias TPistol \"slot2;alias Weap TRifle\""_s,
                           u"alias TRifle \"slot1;alias Weap TPistol\""_s, u"TRifle"_s,
                           u"bind F1 Weap"_s};
        // The backslash and backquote keys are written bare, unlike ";" two rows down.
        QTest::newRow("backslash key") << Action::Use << u"\\"_s << QStringList{u"bind \\ +use"_s};
        QTest::newRow("backquote key") << Action::Drop << u"`"_s << QStringList{u"bind ` drop"_s};
        // A bare ";" would end the bind command before its action.
        QTest::newRow("semicolon key quoted")
            << Action::Slot1 << u";"_s << QStringList{u"bind \";\" slot1"_s};
        QTest::newRow("semicolon key, two blanks")
            << Action::JumpAndDuck << u";"_s
            << QStringList{u"alias +Tjump \"+jump;+duck\""_s, u"alias -Tjump \"-jump;-duck\""_s,
                           u"bind  \";\" \"+Tjump;slot10\""_s};
        QTest::newRow("flashlight")
            << Action::Flashlight << u"f"_s << QStringList{u"bind f \"impulse 100\""_s};
        QTest::newRow("spray") << Action::SprayLogo << u"t"_s
                               << QStringList{u"bind t \"impulse 201\""_s};
        QTest::newRow("voice") << Action::Voice << u"MOUSE2"_s
                               << QStringList{u"bind MOUSE2 +voicerecord"_s};
        // The message key has a row of its own, yet it adds nothing to the standard-bind section.
        QTest::newRow("message key is no standard bind")
            << Action::ChatMessageKey << u"k"_s << QStringList{};
    }
    // Only the standard-bind slice is compared, so the fixed options and the other sections do not
    // affect these rows.
    void standardBindRow() {
        QFETCH(Action, action);
        QFETCH(QString, key);
        QFETCH(QStringList, lines);
        QCOMPARE(standardBindsOf(buildConfig(withKey(action, key))), lines);
    }

    // The lines follow the builder's own action order, not the order of the settings or of the key
    // names: TAB, then 1, then e twice, then t. Two actions on the same key "e" are both written,
    // attack before use.
    void standardBindsRunInTableOrderAndAllowRepeatedKeys() {
        Settings settings;
        settings.keys = {{Action::Use, u"e"_s},
                         {Action::Attack, u"e"_s},
                         {Action::ShowScores, u"TAB"_s},
                         {Action::SprayLogo, u"t"_s},
                         {Action::Slot1, u"1"_s}};
        QCOMPARE(standardBindsOf(buildConfig(settings)),
                 (QStringList{u"bind TAB +showscores"_s, u"bind 1 slot1"_s, u"bind e +attack"_s,
                              u"bind e +use"_s, u"bind t \"impulse 201\""_s}));
    }

    // With every action on "x" and the default game 1.3, the section holds 44 bind lines and 9
    // other lines. These are two Tjump aliases, two CancelReload aliases, the PB and SB aliases,
    // and the three rifle-pistol lines. filter counts only lines containing "bind", and no alias
    // line does.
    void everyPickerSetWritesEveryStandardBind() {
        Settings settings;
        for (const Action action : allActions())
            settings.keys.insert(action, u"x"_s);
        const QStringList binds = standardBindsOf(buildConfig(settings));
        QCOMPARE(binds.count(u"bind x +showscores"_s), 1);
        QCOMPARE(binds.filter(u"bind"_s).size(), 44);
        QCOMPARE(binds.size(), 44 + 2 + 2 + 1 + 1 + 3);
    }

    // lineIndex is the position of the option's line within the five info lines. Only that line
    // changes from InfoOff.
    void infoOptions_data() {
        QTest::addColumn<InfoOption>("option");
        QTest::addColumn<int>("lineIndex");
        QTest::addColumn<QString>("line");
        QTest::newRow("auto help") << InfoOption::AutoHelp << 0 << u"setinfo ah 1"_s;
        QTest::newRow("left hand") << InfoOption::LeftHand << 1 << u"setinfo lefthand 1"_s;
        QTest::newRow("mission") << InfoOption::MissionBriefing << 2 << u"setinfo dm 1"_s;
        QTest::newRow("vgui") << InfoOption::VguiMenus << 3 << u"setinfo vgui_menus 1"_s;
        QTest::newRow("crosshair")
            << InfoOption::ObserverCrosshair << 4 << u"cl_observercrosshair 1"_s;
    }
    void infoOptions() {
        QFETCH(InfoOption, option);
        QFETCH(int, lineIndex);
        QFETCH(QString, line);
        Settings settings;
        settings.ticked.insert(option);
        const QStringList script = buildConfig(settings);
        // There are no keys, so the standard-bind section is empty and the info lines start right
        // after the options: at 5 + 56 = 61.
        const qsizetype first = Opening.size() + fixedOptions().size();
        QStringList expected = InfoOff;
        expected[lineIndex] = line;
        QCOMPARE(script.mid(first, 5), expected);

        // With all five ticked, each line flips on its own, and the order stays the same.
        settings.ticked = {InfoOption::AutoHelp, InfoOption::LeftHand, InfoOption::MissionBriefing,
                           InfoOption::VguiMenus, InfoOption::ObserverCrosshair};
        QCOMPARE(buildConfig(settings).mid(first, 5),
                 (QStringList{u"setinfo ah 1"_s, u"setinfo lefthand 1"_s, u"setinfo dm 1"_s,
                              u"setinfo vgui_menus 1"_s, u"cl_observercrosshair 1"_s}));
    }

    // Tenths are divided by ten and written with a dot and no trailing zero: 25 gives "2.5", 30
    // gives "3", 0 gives "0" and 299 gives "29.9".
    void sensitivityLine_data() {
        QTest::addColumn<int>("tenths");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << u"0"_s;
        QTest::newRow("1") << 1 << u"0.1"_s;
        QTest::newRow("25") << 25 << u"2.5"_s;
        QTest::newRow("30") << 30 << u"3"_s;
        QTest::newRow("299") << 299 << u"29.9"_s;
        QTest::newRow("300") << 300 << u"30"_s;
    }
    void sensitivityLine() {
        QFETCH(int, tenths);
        QFETCH(QString, text);
        // A default-constructed QLocale is the current default, kept here so it can be restored
        // after the loop. Russian and German use a comma as decimal separator, so they show that
        // the line does not follow the locale.
        const QLocale saved;
        for (const QLocale &locale : {QLocale(QLocale::Russian), QLocale(QLocale::German),
                                      QLocale(QLocale::English, QLocale::UnitedStates)}) {
            QLocale::setDefault(locale);
            Settings settings;
            settings.sensitivityTenths = tenths;
            QVERIFY(buildConfig(settings).contains(u"sensitivity \""_s + text + u'"'));
        }
        QLocale::setDefault(saved);
    }

    // The typed name is expected back exactly as given: blanks around it kept, an all-blank name
    // still written, and inner quotes left as they are.
    void nameLines_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << u"Player"_s;
        QTest::newRow("blanks around") << u"  two words "_s;
        QTest::newRow("only blanks") << u"   "_s;
        QTest::newRow("cyrillic") << u"Вася"_s;
        QTest::newRow("quotes") << u"a\"b\"c"_s;
    }
    void nameLines() {
        QFETCH(QString, name);
        Settings settings;
        settings.playerName = name;
        const QStringList script = buildConfig(settings);
        // The typed name sits one line after the default name, with the rule one line before it.
        // The closing lines are followed by an echo that carries the name.
        const qsizetype at = script.indexOf(DefaultName);
        QCOMPARE(script.at(at - 1), Rule);
        QCOMPARE(script.at(at + 1), u"name \""_s + name + u'"');
        QCOMPARE(script.last(), u"echo \""_s + name + u"'s config for CS v1.3\""_s);
        QCOMPARE(script.at(script.size() - 2), Closing.last());
    }

    // For 1.3 each weapon buy opens the buy menu, walks it through the m aliases, and ends with
    // the PB or SB ammo alias. Equipment goes through buyequip and has no ammo alias, so its
    // ammoAlias column is empty.
    void buyBind_data() {
        QTest::addColumn<Action>("buy");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("ammoAlias");
        const QString pb = u"alias PB \"buy;menuselect 6\""_s;
        const QString sb = u"alias SB \"buy;menuselect 7\""_s;
        QTest::newRow("K&M .45") << Action::BuyKmTactical << u"\"buy;m1;m1;SB\""_s << sb;
        QTest::newRow("9x19") << Action::BuySidearm << u"\"buy;m1;m2;SB\""_s << sb;
        QTest::newRow("Night Hawk") << Action::BuyNightHawk << u"\"buy;m1;m3;SB\""_s << sb;
        QTest::newRow("228") << Action::BuyCompact228 << u"\"buy;m1;m4;SB\""_s << sb;
        QTest::newRow("elites/five-seven")
            << Action::BuyEliteOrFiveSeven << u"\"buy;m1;m5;m6;SB\""_s << sb;
        QTest::newRow("leone 12") << Action::BuyLeone12 << u"\"buy;m2;m1;PB\""_s << pb;
        QTest::newRow("leone auto") << Action::BuyLeoneAuto << u"\"buy;m2;m2;PB\""_s << pb;
        QTest::newRow("K&M smg") << Action::BuyKmSubMachinegun << u"\"buy;m3;m1;PB\""_s << pb;
        QTest::newRow("schmidt/mac") << Action::BuyTmpOrMac10 << u"\"buy;m3;m2;m4;PB\""_s << pb;
        QTest::newRow("C90") << Action::BuyC90 << u"\"buy;m3;m3;PB\""_s << pb;
        QTest::newRow("UMP") << Action::BuyUmp45 << u"\"buy;m3;m5;PB\""_s << pb;
        QTest::newRow("CV-47/M4A1") << Action::BuyAk47OrM4a1 << u"\"buy;m4;m1;m3;PB\""_s << pb;
        QTest::newRow("krieg/bullpup") << Action::BuySg552OrAug << u"\"buy;m4;m2;m4;PB\""_s << pb;
        QTest::newRow("scout") << Action::BuyScout << u"\"buy;m4;m5;PB\""_s << pb;
        QTest::newRow("magnum") << Action::BuyMagnum << u"\"buy;m4;m6;PB\""_s << pb;
        QTest::newRow("D3/AU-1/550") << Action::BuyG3sg1OrSg550 << u"\"buy;m4;m7;m8;PB\""_s << pb;
        QTest::newRow("M249") << Action::BuyM249 << u"\"buy;m5;m1;PB\""_s << pb;
        QTest::newRow("HE") << Action::BuyHeGrenade << u"\"buyequip;m4;weapon_hegrenade\""_s
                            << QString();
        QTest::newRow("FB") << Action::BuyFlashbang << u"\"buyequip;m3;weapon_flashbang\""_s
                            << QString();
        QTest::newRow("smoke") << Action::BuySmokeGrenade
                               << u"\"buyequip;m5;weapon_smokegrenade\""_s << QString();
        QTest::newRow("vest+helmet")
            << Action::BuyVestAndHelmet << u"\"buyequip;m2\""_s << QString();
        QTest::newRow("vest") << Action::BuyVest << u"\"buyequip;m1\""_s << QString();
        QTest::newRow("defusal kit") << Action::BuyDefusalKit << u"\"buyequip;m6\""_s << QString();
        QTest::newRow("goggles") << Action::BuyNightVision << u"\"buyequip;m7\""_s << QString();
    }
    // Each buy bind comes after the menu aliases and whatever ammunition alias it calls.
    void buyBind() {
        QFETCH(Action, buy);
        QFETCH(QString, action);
        QFETCH(QString, ammoAlias);
        // The section begins with the eight menu aliases m1 to m8. Then comes the ammo alias when
        // the buy calls one, then the buy bind itself.
        QStringList expected = MenuAliasLines();
        if (!ammoAlias.isEmpty())
            expected << ammoAlias;
        expected << u"bind F3 "_s + action;
        QCOMPARE(buySectionOf(buildConfig(withKey(buy, u"F3"_s))), expected);
        // The same buy on ";" differs only in the key, which is quoted so the game does not end
        // the command there.
        expected.last() = u"bind \";\" "_s + action;
        QCOMPARE(buySectionOf(buildConfig(withKey(buy, u";"_s))), expected);
    }

    // Create's buy lines in each version: through the menus in 1.3 and 1.5, exactly as 1.3; by
    // name in 1.6 and Condition Zero, one bind buying each team its weapon.
    void buyLinesOfEachVersion_data() {
        QTest::addColumn<GameVersion>("game");
        QTest::addColumn<Action>("buy");
        QTest::addColumn<QStringList>("section");
        const QStringList pb13{u"alias PB \"buy;menuselect 6\""_s};
        const QStringList sb13{u"alias SB \"buy;menuselect 7\""_s};
        const QStringList pb16{u"alias PB \"primammo\""_s};
        const QStringList sb16{u"alias SB \"secammo\""_s};
        const auto menus = [](const QStringList &ammo, const QString &bind) {
            return MenuAliasLines() + ammo + QStringList{bind};
        };
        // The 1.5 rows match what 1.3 writes for the same buys: the menu aliases, the menu-select
        // ammo alias, the menu path.
        QTest::newRow("1.5 CV-47/M4A1") << GameVersion::Cs15 << Action::BuyAk47OrM4a1
                                        << menus(pb13, u"bind F3 \"buy;m4;m1;m3;PB\""_s);
        QTest::newRow("1.5 elites/five-seven") << GameVersion::Cs15 << Action::BuyEliteOrFiveSeven
                                               << menus(sb13, u"bind F3 \"buy;m1;m5;m6;SB\""_s);
        QTest::newRow("1.5 goggles") << GameVersion::Cs15 << Action::BuyNightVision
                                     << menus({}, u"bind F3 \"buyequip;m7\""_s);
        // 1.6 buys by item name, with no menu aliases. The pistol flag picks whether the SB or the
        // PB ammo alias, here named primammo and secammo, comes before the bind.
        const struct {
            Action action;
            const char *text;
            bool pistol;
        } named[] = {
            {Action::BuyKmTactical, "usp;SB", true},
            {Action::BuySidearm, "glock;SB", true},
            {Action::BuyNightHawk, "deagle;SB", true},
            {Action::BuyCompact228, "p228;SB", true},
            {Action::BuyEliteOrFiveSeven, "elites;fiveseven;SB", true},
            {Action::BuyLeone12, "12gauge;PB", false},
            {Action::BuyLeoneAuto, "xm1014;PB", false},
            {Action::BuyKmSubMachinegun, "mp5;PB", false},
            {Action::BuyTmpOrMac10, "tmp;mac10;PB", false},
            {Action::BuyC90, "p90;PB", false},
            {Action::BuyUmp45, "ump45;PB", false},
            {Action::BuyGalilOrFamas, "galil;famas;PB", false},
            {Action::BuyAk47OrM4a1, "ak47;m4a1;PB", false},
            {Action::BuySg552OrAug, "sg552;aug;PB", false},
            {Action::BuyScout, "scout;PB", false},
            {Action::BuyMagnum, "awp;PB", false},
            {Action::BuyG3sg1OrSg550, "g3sg1;sg550;PB", false},
            {Action::BuyM249, "m249;PB", false},
        };
        // addRow takes its row name from the bind text, so every row gets a distinct name.
        for (const auto &row : named)
            QTest::addRow("1.6 %s", row.text)
                << GameVersion::Cs16 << row.action
                << (row.pistol ? sb16 : pb16) +
                       QStringList{u"bind F3 \""_s + QLatin1StringView(row.text) + u'"'};
        // Equipment in 1.6 calls no ammo alias, so the section holds the bind line alone.
        const struct {
            Action action;
            const char *text;
        } equipment[] = {
            {Action::BuyHeGrenade, "hegren;weapon_hegrenade"},
            {Action::BuyFlashbang, "flash;weapon_flashbang"},
            {Action::BuySmokeGrenade, "sgren;weapon_smokegrenade"},
            {Action::BuyVestAndHelmet, "vesthelm"},
            {Action::BuyVest, "vest"},
            {Action::BuyDefusalKit, "defuser"},
            {Action::BuyNightVision, "nvgs"},
            {Action::BuyShield, "shield"},
        };
        for (const auto &row : equipment)
            QTest::addRow("1.6 %s", row.text)
                << GameVersion::Cs16 << row.action
                << QStringList{u"bind F3 \""_s + QLatin1StringView(row.text) + u'"'};
        // Condition Zero writes the same name-based lines as 1.6.
        QTest::newRow("CZ CV-47/M4A1") << GameVersion::ConditionZero << Action::BuyAk47OrM4a1
                                       << pb16 + QStringList{u"bind F3 \"ak47;m4a1;PB\""_s};
        QTest::newRow("CZ shield") << GameVersion::ConditionZero << Action::BuyShield
                                   << QStringList{u"bind F3 \"shield\""_s};
    }
    // The game is set on top of the single-key settings, so only the version changes between rows.
    void buyLinesOfEachVersion() {
        QFETCH(GameVersion, game);
        QFETCH(Action, buy);
        QFETCH(QStringList, section);
        Settings settings = withKey(buy, u"F3"_s);
        settings.game = game;
        QCOMPARE(buySectionOf(buildConfig(settings)), section);
    }

    // What only later versions have binds nothing in an earlier one: the 1.3 script stays as
    // it was.
    void laterActionsOnlyInTheirVersions() {
        // The script with only the jump key is the baseline that the later-only actions are
        // measured against.
        Settings settings = withKey(Action::Jump, u"SPACE"_s);
        const QStringList without = buildConfig(settings);
        settings.keys.insert(Action::Autobuy, u"F1"_s);
        settings.keys.insert(Action::Rebuy, u"F2"_s);
        settings.keys.insert(Action::RadioEnemyDown, u"x"_s);
        settings.keys.insert(Action::BuyGalilOrFamas, u"F5"_s);
        settings.keys.insert(Action::BuyShield, u"F6"_s);
        // In 1.3 the later-only actions add nothing, and the whole script is unchanged.
        QCOMPARE(buildConfig(settings), without);
        settings.game = GameVersion::Cs15;
        // In 1.5 the same actions are still left out; joining the lines lets one substring search
        // cover the whole script.
        QVERIFY(!buildConfig(settings).join(u'\n').contains(u"autobuy"_s));

        settings.game = GameVersion::Cs16;
        const QStringList later = buildConfig(settings);
        // In 1.6 these actions become standard binds and follow jump in the builder's order.
        // Galil/famas and the shield go to the buy section instead.
        QCOMPARE(standardBindsOf(later),
                 (QStringList{u"bind SPACE \"+jump;slot10\""_s, u"bind F1 autobuy"_s,
                              u"bind F2 rebuy"_s, u"bind x enemydown"_s}));
        QVERIFY(later.contains(u"bind F5 \"galil;famas;PB\""_s));
        QVERIFY(later.contains(u"bind F6 \"shield\""_s));
    }

    // Each version has a name used in the first line and the final echo, and a program tag used in
    // the second line and the program echo.
    void scriptNamesItsGame_data() {
        QTest::addColumn<GameVersion>("game");
        QTest::addColumn<QString>("gameName");
        QTest::addColumn<QString>("program");
        QTest::newRow("1.3") << GameVersion::Cs13 << u"v1.3"_s << u"v2.04/1.1.0.8(1.3)"_s;
        QTest::newRow("1.5") << GameVersion::Cs15 << u"v1.5"_s << u"v2.04/1.1.0.8(1.5)"_s;
        QTest::newRow("1.6") << GameVersion::Cs16 << u"v1.6"_s << u"v2.04/1.1.0.8(1.6)"_s;
        QTest::newRow("CZ") << GameVersion::ConditionZero << u"CZ"_s << u"v2.04/1.1.0.8(CZ)"_s;
    }
    // With a typed name the script ends with the program echo followed by the name echo.
    void scriptNamesItsGame() {
        QFETCH(GameVersion, game);
        QFETCH(QString, gameName);
        QFETCH(QString, program);
        Settings settings;
        settings.game = game;
        settings.playerName = u"Ann"_s;
        const QStringList script = buildConfig(settings);
        QCOMPARE(script.first(), u"//---Config-for-CS-"_s + gameName + u"---\\\\"_s);
        QCOMPARE(script.at(1), u"//---Created-by-Dalvorenk's-Quorbind-"_s + program + u"---\\\\"_s);
        QCOMPARE(script.mid(script.size() - 2),
                 (QStringList{u"echo \"Dalvorenk's Quorbind "_s + program + u'"',
                              u"echo \"Ann's config for CS "_s + gameName + u'"'}));
    }

    // 1.4 renamed the info keys ah and vgui_menus; 1.6 reads "_vgui_menus".
    void infoKeysOfEachVersion() {
        Settings settings;
        settings.ticked = {InfoOption::VguiMenus};
        const qsizetype first = Opening.size() + fixedOptions().size();
        // In 1.3 the ticked option writes "setinfo vgui_menus 1". Only the first four info lines
        // are compared here.
        QCOMPARE(buildConfig(settings).mid(first, 4),
                 (QStringList{u"setinfo ah 0"_s, u"setinfo lefthand 0"_s, u"setinfo dm 0"_s,
                              u"setinfo vgui_menus 1"_s}));
        // Every version from 1.5 on writes "_ah" and "_vgui_menus". The lefthand, dm and crosshair
        // lines stay as in 1.3.
        for (const GameVersion game :
             {GameVersion::Cs15, GameVersion::Cs16, GameVersion::ConditionZero}) {
            settings.game = game;
            QCOMPARE(buildConfig(settings).mid(first, 5),
                     (QStringList{u"setinfo _ah 0"_s, u"setinfo lefthand 0"_s, u"setinfo dm 0"_s,
                                  u"setinfo _vgui_menus 1"_s, u"cl_observercrosshair 0"_s}));
        }
    }

    // The ammo keys alone are standard binds. The menu aliases are only written once some buy
    // action is bound, so the buy section is empty here.
    void noBuyBindWritesNoMenuAliases() {
        Settings settings = withKey(Action::PrimaryAmmo, u"p"_s);
        settings.keys.insert(Action::SecondaryAmmo, u"o"_s);
        QVERIFY(buySectionOf(buildConfig(settings)).isEmpty());
    }

    // Binding the primary-ammo key writes the PB alias in the standard binds, so the buy section
    // adds only SB and PB appears once in the script. The F6 pistol comes before the F5 scout,
    // which is the builder's order, not the key order.
    void ammoAliasesAreNotWrittenTwice() {
        Settings settings = withKey(Action::BuyScout, u"F5"_s);
        settings.keys.insert(Action::BuyKmTactical, u"F6"_s);
        settings.keys.insert(Action::PrimaryAmmo, u"p"_s);
        QStringList expected = MenuAliasLines();
        expected << u"alias SB \"buy;menuselect 7\""_s << u"bind F6 \"buy;m1;m1;SB\""_s
                 << u"bind F5 \"buy;m4;m5;PB\""_s;
        const QStringList script = buildConfig(settings);
        QCOMPARE(buySectionOf(script), expected);
        QCOMPARE(script.count(u"alias PB \"buy;menuselect 6\""_s), 1);

        // Swapping to the secondary-ammo key moves the duplicate the other way: the buy section
        // now writes PB and leaves SB out.
        settings.keys.insert(Action::SecondaryAmmo, u"o"_s);
        settings.keys.remove(Action::PrimaryAmmo);
        expected = MenuAliasLines();
        expected << u"alias PB \"buy;menuselect 6\""_s << u"bind F6 \"buy;m1;m1;SB\""_s
                 << u"bind F5 \"buy;m4;m5;PB\""_s;
        QCOMPARE(buySectionOf(buildConfig(settings)), expected);
    }

    // Indexes 0 to 7 are the menu aliases. PB comes before SB even though the pistol is the first
    // buy bound.
    void bothAmmoAliasesPrimaryFirst() {
        Settings settings = withKey(Action::BuyKmTactical, u"1"_s);
        settings.keys.insert(Action::BuyM249, u"2"_s);
        const QStringList section = buySectionOf(buildConfig(settings));
        QCOMPARE(section.mid(8, 2), (QStringList{u"alias PB \"buy;menuselect 6\""_s,
                                                 u"alias SB \"buy;menuselect 7\""_s}));
    }

    // Equipment needs no ammo alias, so the binds follow the eight menu aliases directly, with
    // vest and helmet before vest alone.
    void helmetBeforeVest() {
        Settings settings = withKey(Action::BuyVest, u"v"_s);
        settings.keys.insert(Action::BuyVestAndHelmet, u"h"_s);
        const QStringList section = buySectionOf(buildConfig(settings));
        QCOMPARE(section.mid(8),
                 (QStringList{u"bind h \"buyequip;m2\""_s, u"bind v \"buyequip;m1\""_s}));
    }

    // buildConfig keeps nothing between calls: a second call gives the same whole script starting
    // at the opening line, not one appended to the first.
    void twoCreatesGiveTwoWholeScripts() {
        Settings settings = withKey(Action::Jump, u"SPACE"_s);
        const QStringList once = buildConfig(settings);
        QCOMPARE(buildConfig(settings), once);
        QCOMPARE(once.first(), Opening.first());
    }

    // quotedBind quotes both the key and the command, and quotedNameAlias quotes both the name and
    // the body. banner wraps its text between "//---" and "---" plus two backslashes.
    void lineForms() {
        QCOMPARE(lines::quotedBind(u"k"_s, u"say hi"_s), u"bind \"k\" \"say hi\""_s);
        QCOMPARE(lines::quotedNameAlias(u"a"_s, u"b;c"_s), u"alias \"a\" \"b;c\""_s);
        QCOMPARE(lines::banner(u"x"_s), u"//---x---\\\\"_s);
        QCOMPARE(MenuAliasLines().first(), u"alias m1 \"menuselect 1\""_s);
        QCOMPARE(MenuAliasLines().last(), u"alias m8 \"menuselect 8\""_s);
    }
};

// The test main runs every slot without a GUI application. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(ConfigBuilderTest)
#include "tst_configbuilder.moc"
