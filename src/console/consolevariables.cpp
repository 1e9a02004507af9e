/*
 * Keeps the game's console variable names as a fixed list and answers, ignoring case, whether a
 * name is among them. The list is turned into a set on first use and kept in a function-local
 * static, so each lookup costs one lower-casing and one hash lookup.
 */
#include "console/consolevariables.h"

#include <QSet>
#include <QString>

namespace quorbind {
namespace {

// The variables among the names the game knows (the rest are commands).
constexpr const char16_t *VariableNames[] = {
    u"_snd_mixahead",
    u"bgmvolume",
    u"bottomcolor",
    u"brightness",
    u"cl_backspeed",
    u"cl_cmdrate",
    u"cl_forwardspeed",
    u"cl_himodels",
    u"cl_nopred",
    u"cl_observercrosshair",
    u"cl_sidespeed",
    u"cl_timeout",
    u"cl_updaterate",
    u"cl_upspeed",
    u"con_color",
    u"crosshair",
    u"d_spriteskip",
    u"developer",
    u"ex_interp",
    u"fps_max",
    u"gamma",
    u"gl_dither",
    u"gl_flipmatrix",
    u"gl_lightholes",
    u"gl_monolights",
    u"gl_overbright",
    u"gl_polyoffset",
    u"hisound",
    u"hud_centerid",
    u"hud_deadvoice_time",
    u"hud_fastswitch",
    u"hud_saytext_time",
    u"joystick",
    u"lookspring",
    u"lookstrafe",
    u"m_filter",
    u"m_forward",
    u"m_pitch",
    u"m_side",
    u"m_yaw",
    u"model",
    u"mp_decals",
    u"name",
    u"net_graph",
    u"r_decals",
    u"r_drawviewmodel",
    u"rate",
    u"s_a3d",
    u"s_automax_distance",
    u"s_automin_distance",
    u"s_bloat",
    u"s_distance",
    u"s_doppler",
    u"s_eax",
    u"s_leafnum",
    u"s_max_distance",
    u"s_min_distance",
    u"s_numpolys",
    u"s_polykeep",
    u"s_polysize",
    u"s_refdelay",
    u"s_refgain",
    u"s_rolloff",
    u"s_verbwet",
    u"sensitivity",
    u"sv_aim",
    u"topcolor",
    u"viewsize",
    u"volume",
};

QSet<QString> variableSet() {
    QSet<QString> names;
    // Each entry is a null-terminated literal, read up to its terminator.
    for (const char16_t *name : VariableNames)
        names.insert(QString::fromUtf16(name));
    return names;
}

} // namespace

const QSet<QString> &ConsoleVariableNames() {
    // Built once, on the first call, and shared by every later call.
    static const QSet<QString> names = variableSet();
    return names;
}

bool isConsoleVariable(QStringView name) {
    // The match works because every entry of VariableNames is lower case: "Sensitivity" is found
    // as "sensitivity".
    return ConsoleVariableNames().contains(name.toString().toLower());
}

} // namespace quorbind
