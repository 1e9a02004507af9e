/*
 * Builds the whole console script as one list of lines, by five append steps that run in a fixed
 * order on the same list. The steps write the opening banners and unbindall, the keyed command
 * binds, the fixed and info options with sensitivity and name, the buy binds with the aliases they
 * need, and the closing echoes. Each step reads only the Settings, and skips actions the chosen
 * game lacks or that have no key.
 */
#include "builder/configbuilder.h"

#include "builder/buylines.h"
#include "builder/lineforms.h"
#include "model/versiontext.h"

#include <array>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// The count in the type must match the entries. With fewer entries the tail would be null
// pointers, which appendPlayerSettings would hand to fromUtf16.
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

// The helper aliases a bind calls and the command that starts them, in script order.
QStringList helperLines(const ActionInfo &action, GameVersion game) {
    QStringList out;
    for (const HelperAlias &helper : action.helpers)
        out << lines::alias(helper.name.toString(), helperBody(helper, game));
    // The start command goes after every helper alias, so the aliases it may call already exist
    // when it runs.
    if (!action.startCommand.isEmpty())
        out << action.startCommand.toString();
    return out;
}

void appendOpeningLines(const Settings &settings, QStringList &out) {
    // Both version texts come from settings.game, so the banners name the version the script is
    // written for.
    out << lines::banner(u"Config-for-CS-"_s + gameVersion(settings.game))
        << lines::banner(u"Created-by-Dalvorenk's-Quorbind-"_s + programVersion(settings.game))
        << u"unbindall"_s
        << u"Bind \"`\" \"toggleconsole\""_s
        // The stray quote has always closed this banner; the whole line is a comment.
        << lines::banner(u"Standard-binds"_s) + u'"';
}

// Only plain command actions are written here; buy actions are left to appendBuyBinds. An action's
// helper aliases go just before its bind, so they are defined before the key can fire. The
// argument gets its own leading blank because plainBind adds none.
void appendStandardBinds(const Settings &settings, QStringList &out) {
    for (const ActionInfo &action : actions()) {
        if (action.kind != BindKind::Command || !isAvailable(action, settings.game))
            continue;
        const QString key = settings.key(action.id);
        if (key.isEmpty())
            continue;
        out << helperLines(action, settings.game);
        out << lines::plainBind(key, u' ' + action.argument.toString(), action.blanksAfterBind);
    }
}

// Each info option writes its version's prefix, then 1 if ticked or 0 if not. The sensitivity line
// appears only when a value is set; a value of 0 still writes "sensitivity \"0\"". The player's
// name line follows the default one, so it is the last name the console runs.
void appendPlayerSettings(const Settings &settings, QStringList &out) {
    for (const char16_t *line : FixedOptions)
        out << QString::fromUtf16(line);
    for (const InfoOptionInfo &option : InfoOptions)
        out << infoLinePrefix(option, settings.game).toString() +
                   (settings.isTicked(option.id) ? u'1' : u'0');
    out << u"//--------------------------\\\\"_s;
    if (settings.sensitivityTenths)
        out << u"sensitivity "_s + lines::quoted(sensitivityText(*settings.sensitivityTenths));
    out << u"name "_s + lines::quoted(builderDefaultName());
    if (!settings.playerName.isEmpty())
        out << u"name "_s + lines::quoted(settings.playerName);
}

// Binds are gathered first so that menu aliases and ammo helpers are written only when at least
// one buy bind exists, and ahead of all of them. callsAmmo is indexed by AmmoSlot's value, as the
// ammo loop below is.
void appendBuyBinds(const Settings &settings, QStringList &out) {
    QStringList binds;
    std::array<bool, 2> callsAmmo = {};
    for (const ActionInfo &action : actions()) {
        if (action.kind != BindKind::BuyWeapon && action.kind != BindKind::BuyEquipment)
            continue;
        if (!isAvailable(action, settings.game))
            continue;
        const QString key = settings.key(action.id);
        if (key.isEmpty())
            continue;
        if (action.kind == BindKind::BuyWeapon)
            callsAmmo[static_cast<int>(ammoSlot(action.buys.items[0]))] = true;
        binds << lines::plainBind(key, u' ' + lines::quoted(buyBindText(action, settings.game)));
    }
    if (binds.isEmpty())
        return;

    // Every buy bind through the menus calls m1..m8, and weapon binds call PB or SB: define
    // whatever the standard binds have not defined already, before the first bind that calls
    // it.
    if (!hasDirectBuyNames(settings.game))
        out << MenuAliasLines();
    for (const AmmoSlot slot : {AmmoSlot::Primary, AmmoSlot::Secondary}) {
        const Action plainBind =
            slot == AmmoSlot::Primary ? Action::PrimaryAmmo : Action::SecondaryAmmo;
        // A slot's helpers are written only when some weapon bind calls them and its ammo action
        // has no key. An ammo action with a key is taken as defined already by the standard binds.
        if (callsAmmo[static_cast<int>(slot)] && settings.key(plainBind).isEmpty())
            out << helperLines(actionInfo(plainBind), settings.game);
    }
    out << binds;
}

void appendClosingLines(const Settings &settings, QStringList &out) {
    out << lines::banner(u"End-of-config"_s) << u"clear"_s
        << lines::echo(u"Dalvorenk's Quorbind "_s + programVersion(settings.game));
    // The second echo needs a name, so a script without one ends with a single echo.
    if (!settings.playerName.isEmpty())
        out << lines::echo(settings.playerName + u"'s config for CS "_s +
                           gameVersion(settings.game));
}

} // namespace

// Widening to qint64 lets the minimum int be negated without overflow. Example: -25 gives
// magnitude 25, so "-" then "2" then ".5" makes "-2.5". 30 gives "3", since a zero tenth writes no
// point.
QString sensitivityText(int tenths) {
    // Integer arithmetic, so that no locale and no binary fraction can change the digits.
    const qint64 value = tenths;
    const qint64 magnitude = value < 0 ? -value : value;
    QString text = value < 0 ? u"-"_s : QString();
    text += QString::number(magnitude / 10);
    if (magnitude % 10 != 0)
        text += u'.' + QString::number(magnitude % 10);
    return text;
}

QString builderDefaultName() {
    return u"Vurudu Anonymous"_s;
}

QStringList buildConfig(const Settings &settings) {
    QStringList out;
    // The reserve only sets capacity. appendBuyBinds leaves ammo helpers to the standard binds
    // when those have a key, so the standard binds must come first.
    out.reserve(160);
    appendOpeningLines(settings, out);
    appendStandardBinds(settings, out);
    appendPlayerSettings(settings, out);
    appendBuyBinds(settings, out);
    appendClosingLines(settings, out);
    return out;
}

} // namespace quorbind
