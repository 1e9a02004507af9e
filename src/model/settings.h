#pragma once

#include "model/actions.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QString>

#include <array>
#include <optional>

namespace quorbind {

// The player's info options: each writes its console line with 1 when ticked, 0 when not.
// In the order the script writes them.
enum class InfoOption { AutoHelp, LeftHand, MissionBriefing, VguiMenus, ObserverCrosshair };

inline size_t qHash(InfoOption option, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(option), seed);
}

struct InfoOptionInfo {
    static constexpr const char *Context = "InfoOption";
    InfoOption id;
    QStringView linePrefix; // the line is this prefix + "1" or "0"
    // The check box's caption in caption notation as the window is first laid out: a source
    // text of the translation context Context, shown translated.
    const char *caption;

    QString text() const { return QCoreApplication::translate(Context, caption); }
};

inline constexpr std::array<InfoOptionInfo, 5> InfoOptions = {{
    {InfoOption::AutoHelp, u"setinfo ah ", QT_TRANSLATE_NOOP("InfoOption", "Auto help")},
    {InfoOption::LeftHand, u"setinfo lefthand ", QT_TRANSLATE_NOOP("InfoOption", "Left hand")},
    {InfoOption::MissionBriefing, u"setinfo dm ",
     QT_TRANSLATE_NOOP("InfoOption", "Mission briefing ")},
    {InfoOption::VguiMenus, u"setinfo vgui_menus ", QT_TRANSLATE_NOOP("InfoOption", "VGUI menus")},
    {InfoOption::ObserverCrosshair, u"cl_observercrosshair ",
     QT_TRANSLATE_NOOP("InfoOption", "Observer crosshair ")},
}};

// What "Create" reads from the window, taken at the moment it runs.
struct Settings {
    // The key each action is bound to (a KeyNames entry); absent or empty means the action
    // gets no line.
    QHash<Action, QString> keys;
    QSet<InfoOption> ticked;
    // The sensitivity in whole tenths, 0..300; absent while the player has never set it, and
    // then no sensitivity line is written: the game keeps the player's own.
    std::optional<int> sensitivityTenths;
    // The player's name exactly as typed, blanks included.
    QString playerName;

    QString key(Action action) const { return keys.value(action); }
    bool isTicked(InfoOption option) const { return ticked.contains(option); }
};

} // namespace quorbind
