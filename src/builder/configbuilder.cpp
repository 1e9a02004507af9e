#include "builder/configbuilder.h"

#include "builder/lineforms.h"

#include <array>

namespace quorbind {
namespace {

struct StandardBind {
    const char16_t *picker;
    std::initializer_list<const char16_t *> linesBefore;
    const char16_t *action;
    bool twoBlanks = false; // the jump-and-duck line was always written "bind  KEY"
};

const std::array<StandardBind, 44> &standardBinds() {
    static const std::array<StandardBind, 44> rows = {{
        {u"ComboVS", {}, u" +showscores"},
        {u"ComboSlot1", {}, u" slot1"},
        {u"ComboSlot2", {}, u" slot2"},
        {u"ComboSlot3", {}, u" slot3"},
        {u"ComboSlot4", {}, u" slot4"},
        {u"ComboSlot5", {}, u" slot5"},
        {u"ComboSlot6", {}, u" slot6"},
        {u"ComboSlot7", {}, u" slot7"},
        {u"ComboSlot8", {}, u" slot8"},
        {u"ComboSlot9", {}, u" slot9"},
        {u"ComboSlot10", {}, u" slot10"},
        {u"ComboForward", {}, u" +forward"},
        {u"ComboBack", {}, u" +back"},
        {u"ComboLeft", {}, u" +moveleft"},
        {u"ComboRight", {}, u" +moveright"},
        {u"ComboJump", {}, u" \"+jump;slot10\""},
        {u"ComboJD",
         {u"alias +Tjump \"+jump;+duck\"", u"alias -Tjump \"-jump;-duck\""},
         u" \"+Tjump;slot10\"",
         true},
        {u"ComboAt", {}, u" +attack"},
        {u"ComboAt2", {}, u" +attack2"},
        {u"ComboCR",
         {u"alias +CancelReload \"weapon_knife\"", u"alias -CancelReload \"wait;lastinv\""},
         u" +CancelReload"},
        {u"ComboDuck", {}, u" +duck"},
        {u"ComboBuy", {}, u" buy"},
        {u"ComboPAmmo", {u"alias PB \"buy;menuselect 6\""}, u" PB"},
        {u"ComboSAmmo", {u"alias SB \"buy;menuselect 7\""}, u" SB"},
        {u"ComboEquip", {}, u" buyequip"},
        {u"ComboChT", {}, u" chooseteam"},
        {u"ComboNextW", {}, u" invnext"},
        {u"ComboPrevW", {}, u" invprev"},
        {u"ComboLUW", {}, u" lastinv"},
        {u"ComboRPS",
         {u"alias TPistol \"slot2;alias Weap TRifle\"",
          u"alias TRifle \"slot1;alias Weap TPistol\"", u"TRifle"},
         u" Weap"},
        {u"ComboUse", {}, u" +use"},
        {u"ComboDrop", {}, u" drop"},
        {u"ComboReload", {}, u" +reload"},
        {u"ComboNV", {}, u" nightvision"},
        {u"ComboSay", {}, u" messagemode"},
        {u"ComboSayTeam", {}, u" messagemode2"},
        {u"ComboVoice", {}, u" +voicerecord"},
        {u"ComboRadio1", {}, u" radio1"},
        {u"ComboRadio2", {}, u" radio2"},
        {u"ComboRadio3", {}, u" radio3"},
        {u"ComboGUI", {}, u" +commandmenu"},
        {u"ComboMB", {}, u" showbriefing"},
        {u"ComboFL", {}, u" \"impulse 100\""},
        {u"ComboLogo", {}, u" \"impulse 201\""},
    }};
    return rows;
}

constexpr std::array<const char16_t *, 56> FixedOptions = {
    u"//---Standart Options---\\\\",
    u"_snd_mixahead 0.1",
    u"bgmvolume 1",
    u"brightness 10",
    u"cl_backspeed 400",
    u"cl_forwardspeed 400",
    u"cl_himodels 0",
    u"cl_nopred 0",
    u"cl_observercrosshair 0",
    u"cl_timeout 305",
    u"con_color \"100 200 300\"",
    u"crosshair 1",
    u"d_spriteskip 1",
    u"gamma 1000",
    u"gl_dither 1",
    u"gl_flipmatrix 0",
    u"gl_lightholes 0",
    u"gl_monolights 0",
    u"gl_overbright 1",
    u"gl_polyoffset 4",
    u"hisound 1",
    u"hud_centerid 1",
    u"hud_deadvoice_time 7",
    u"hud_fastswitch 1",
    u"hud_saytext_time 3",
    u"joystick 0",
    u"lookspring 0",
    u"lookstrafe 0",
    u"m_filter 1",
    u"m_forward 1",
    u"m_pitch 0.022",
    u"m_side 0.8",
    u"m_yaw 0.022",
    u"mp_decals 0",
    u"rate 25000",
    u"s_a3d 0",
    u"s_automax_distance 30",
    u"s_automin_distance 2",
    u"s_bloat 2",
    u"s_distance 600",
    u"s_doppler 0",
    u"s_eax 1",
    u"s_leafnum 0",
    u"s_max_distance 1000",
    u"s_min_distance 8",
    u"s_numpolys 200",
    u"s_polykeep 1000000000",
    u"s_polysize 10000000",
    u"s_refdelay 4",
    u"s_refgain 0.4",
    u"s_rolloff 1",
    u"s_verbwet 0.25",
    u"sv_aim 0",
    u"volume 1",
    u"hideradar",
    u"r_decals 0",
};

struct InfoOption {
    const char16_t *checkBox;
    const char16_t *linePrefix; // the line is this prefix + "1" or "0"
};

constexpr std::array<InfoOption, 5> InfoOptions = {{
    {u"cbHelp", u"setinfo ah "},
    {u"cbLeftH", u"setinfo lefthand "},
    {u"cbMission", u"setinfo dm "},
    {u"cbVGUI", u"setinfo vgui_menus "},
    {u"cbCross", u"cl_observercrosshair "},
}};

enum class Ammo { Primary, Secondary };

struct WeaponBind {
    const char16_t *picker;
    const char16_t *menuItems;
    Ammo ammo;
};

constexpr std::array<WeaponBind, 17> WeaponBinds = {{
    {u"ComboP11", u"m1;m1", Ammo::Secondary},
    {u"ComboP12", u"m1;m2", Ammo::Secondary},
    {u"ComboP13", u"m1;m3", Ammo::Secondary},
    {u"ComboP14", u"m1;m4", Ammo::Secondary},
    {u"ComboP1516", u"m1;m5;m6", Ammo::Secondary},
    {u"ComboSh21", u"m2;m1", Ammo::Primary},
    {u"ComboSh22", u"m2;m2", Ammo::Primary},
    {u"ComboS31", u"m3;m1", Ammo::Primary},
    {u"ComboS3234", u"m3;m2;m4", Ammo::Primary},
    {u"ComboS33", u"m3;m3", Ammo::Primary},
    {u"ComboS35", u"m3;m5", Ammo::Primary},
    {u"ComboR4143", u"m4;m1;m3", Ammo::Primary},
    {u"ComboR4244", u"m4;m2;m4", Ammo::Primary},
    {u"ComboR45", u"m4;m5", Ammo::Primary},
    {u"ComboR46", u"m4;m6", Ammo::Primary},
    {u"ComboR4748", u"m4;m7;m8", Ammo::Primary},
    {u"ComboM51", u"m5;m1", Ammo::Primary},
}};

struct EquipmentBind {
    const char16_t *picker;
    const char16_t *action;
};

// The defusal kit and the goggles are equipment items 6 and 7, as the compound buy aliases
// buy them.
constexpr std::array<EquipmentBind, 7> EquipmentBinds = {{
    {u"ComboHE", u" \"buyequip;m4;weapon_hegrenade\""},
    {u"ComboFB", u" \"buyequip;m3;weapon_flashbang\""},
    {u"ComboSG", u" \"buyequip;m5;weapon_smokegrenade\""},
    {u"ComboCVH", u" \"buyequip;m2\""},
    {u"ComboCV", u" \"buyequip;m1\""},
    {u"ComboDK", u" \"buyequip;m6\""},
    {u"ComboNVG", u" \"buyequip;m7\""},
}};

const auto PrimaryAmmoAlias = u"alias PB \"buy;menuselect 6\"";
const auto SecondaryAmmoAlias = u"alias SB \"buy;menuselect 7\"";

QString str(const char16_t *text) {
    return QString::fromUtf16(text);
}

void appendOpeningLines(QStringList &out) {
    out << u"//---Config-for-CS-v1.3---\\\\"_qs
        << u"//---Created-by-Dalvorenk's-Quorbind-v2.04/1.1.0.8(1.3)---\\\\"_qs << u"unbindall"_qs
        << u"Bind \"`\" \"toggleconsole\""_qs << u"//---Standard-binds---\\\\\""_qs;
}

void appendStandardBinds(const Settings &settings, QStringList &out) {
    for (const StandardBind &row : standardBinds()) {
        const QString key = settings.key(str(row.picker));
        if (key.isEmpty())
            continue;
        for (const char16_t *line : row.linesBefore)
            out << str(line);
        out << lines::plainBind(key, str(row.action), row.twoBlanks ? 2 : 1);
    }
}

void appendPlayerSettings(const Settings &settings, QStringList &out) {
    for (const char16_t *line : FixedOptions)
        out << str(line);
    for (const InfoOption &option : InfoOptions)
        out << str(option.linePrefix) + (settings.isTicked(str(option.checkBox)) ? u'1' : u'0');
    out << u"//--------------------------\\\\"_qs;
    out << u"sensitivity "_qs + lines::quoted(sensitivityText(settings.sensitivityTenths));
    out << u"name \"Vurudu Anonymous\""_qs;
    if (!settings.playerName.isEmpty())
        out << u"name "_qs + lines::quoted(settings.playerName);
}

void appendBuyBinds(const Settings &settings, QStringList &out) {
    QStringList binds;
    bool callsPrimaryAmmo = false;
    bool callsSecondaryAmmo = false;
    for (const WeaponBind &row : WeaponBinds) {
        const QString key = settings.key(str(row.picker));
        if (key.isEmpty())
            continue;
        const bool primary = row.ammo == Ammo::Primary;
        (primary ? callsPrimaryAmmo : callsSecondaryAmmo) = true;
        binds << lines::plainBind(key, u" \"buy;"_qs + str(row.menuItems) +
                                           (primary ? u";PB\""_qs : u";SB\""_qs));
    }
    for (const EquipmentBind &row : EquipmentBinds) {
        const QString key = settings.key(str(row.picker));
        if (!key.isEmpty())
            binds << lines::plainBind(key, str(row.action));
    }
    if (binds.isEmpty())
        return;

    // Every buy bind calls m1..m8, and weapon binds call PB or SB: define whatever the
    // standard binds have not defined already, before the first bind that calls it.
    out << MenuAliasLines();
    if (callsPrimaryAmmo && settings.key(u"ComboPAmmo"_qs).isEmpty())
        out << str(PrimaryAmmoAlias);
    if (callsSecondaryAmmo && settings.key(u"ComboSAmmo"_qs).isEmpty())
        out << str(SecondaryAmmoAlias);
    out << binds;
}

void appendClosingLines(const Settings &settings, QStringList &out) {
    out << u"//---End-of-config---\\\\"_qs << u"clear"_qs
        << lines::echo(u"Dalvorenk's Quorbind v2.04/1.1.0.8(1.3)"_qs);
    if (!settings.playerName.isEmpty())
        out << lines::echo(settings.playerName + u"'s config for CS v1.3"_qs);
}

} // namespace

QString sensitivityText(int tenths) {
    // Integer arithmetic, so that no locale and no binary fraction can change the digits.
    const qint64 value = tenths;
    const qint64 magnitude = value < 0 ? -value : value;
    QString text = value < 0 ? u"-"_qs : QString();
    text += QString::number(magnitude / 10);
    if (magnitude % 10 != 0)
        text += u'.' + QString::number(magnitude % 10);
    return text;
}

QStringList buildConfig(const Settings &settings) {
    QStringList out;
    out.reserve(160);
    appendOpeningLines(out);
    appendStandardBinds(settings, out);
    appendPlayerSettings(settings, out);
    appendBuyBinds(settings, out);
    appendClosingLines(settings, out);
    return out;
}

} // namespace quorbind
