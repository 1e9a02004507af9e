#include "model/keynames.h"

#include "model/actions.h"

using namespace Qt::StringLiterals;

namespace quorbind {

const QStringList &KeyNames() {
    static const QStringList names = {
        u"1"_s,
        u"2"_s,
        u"3"_s,
        u"4"_s,
        u"5"_s,
        u"6"_s,
        u"7"_s,
        u"8"_s,
        u"9"_s,
        u"0"_s,
        u"F1"_s,
        u"F2"_s,
        u"F3"_s,
        u"F4"_s,
        u"F5"_s,
        u"F6"_s,
        u"F7"_s,
        u"F8"_s,
        u"F9"_s,
        u"F10"_s,
        u"F11"_s,
        u"F12"_s,
        u"`"_s,
        u"-"_s,
        u"="_s,
        u"BACKSPACE"_s,
        u"TAB"_s,
        u"CAPSLOCK"_s,
        u"SHIFT"_s,
        u"CTRL"_s,
        u"ALT"_s,
        u"ENTER"_s,
        u"SPACE"_s,
        u"a"_s,
        u"b"_s,
        u"c"_s,
        u"d"_s,
        u"e"_s,
        u"f"_s,
        u"g"_s,
        u"h"_s,
        u"i"_s,
        u"j"_s,
        u"k"_s,
        u"l"_s,
        u"m"_s,
        u"n"_s,
        u"o"_s,
        u"p"_s,
        u"q"_s,
        u"r"_s,
        u"s"_s,
        u"t"_s,
        u"u"_s,
        u"v"_s,
        u"w"_s,
        u"x"_s,
        u"y"_s,
        u"z"_s,
        u"["_s,
        u"]"_s,
        u","_s,
        u"."_s,
        u"/"_s,
        u";"_s,
        u"'"_s,
        u"\\"_s,
        u"PAUSE"_s,
        u"INS"_s,
        u"DEL"_s,
        u"HOME"_s,
        u"END"_s,
        u"PGUP"_s,
        u"PGDN"_s,
        u"UPARROW"_s,
        u"DOWNARROW"_s,
        u"LEFTARROW"_s,
        u"RIGHTARROW"_s,
        u"KP_SLASH"_s,
        u"*"_s,
        u"KP_MINUS"_s,
        u"KP_PLUS"_s,
        u"KP_ENTER"_s,
        u"KP_INS"_s,
        u"KP_DEL"_s,
        u"KP_END"_s,
        u"KP_DOWNARROW"_s,
        u"KP_PGDN"_s,
        u"KP_LEFTARROW"_s,
        u"KP_5"_s,
        u"KP_RIGHTARROW"_s,
        u"KP_HOME"_s,
        u"KP_UPARROW"_s,
        u"KP_PGUP"_s,
        u"MOUSE1"_s,
        u"MOUSE2"_s,
        // The engine's own names for the third button, the wheel and the side buttons.
        u"MOUSE3"_s,
        u"MWHEELUP"_s,
        u"MWHEELDOWN"_s,
        u"MOUSE4"_s,
        u"MOUSE5"_s,
    };
    return names;
}

namespace {

QStringList optionsOf(const QList<Action> &weapons) {
    QStringList options;
    for (const Action action : weapons)
        options << actionInfo(action).aliasOption.toString();
    return options;
}

} // namespace

QStringList primaryWeaponOptions(GameVersion version) {
    return optionsOf(primaryWeaponActions(version));
}

QStringList secondaryWeaponOptions(GameVersion version) {
    return optionsOf(secondaryWeaponActions(version));
}

const QStringList &PrimaryWeaponOptions() {
    static const QStringList options = primaryWeaponOptions(DefaultGameVersion);
    return options;
}

const QStringList &SecondaryWeaponOptions() {
    static const QStringList options = secondaryWeaponOptions(DefaultGameVersion);
    return options;
}

const QStringList &ClipOptions() {
    static const QStringList options = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"Full"_s};
    return options;
}

const QStringList &ArmorOptions() {
    static const QStringList options = {u"Kevlar vest"_s, u"Kevlar vest & helmet"_s};
    return options;
}

const QStringList &FlashbangOptions() {
    static const QStringList options = {u"1"_s, u"2"_s};
    return options;
}

} // namespace quorbind
