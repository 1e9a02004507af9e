#include "model/keynames.h"

namespace quorbind {

const QStringList &KeyNames() {
    static const QStringList names = {
        u"1"_qs,          u"2"_qs,        u"3"_qs,        u"4"_qs,
        u"5"_qs,          u"6"_qs,        u"7"_qs,        u"8"_qs,
        u"9"_qs,          u"0"_qs,        u"F1"_qs,       u"F2"_qs,
        u"F3"_qs,         u"F4"_qs,       u"F5"_qs,       u"F6"_qs,
        u"F7"_qs,         u"F8"_qs,       u"F9"_qs,       u"F10"_qs,
        u"F11"_qs,        u"F12"_qs,      u"`"_qs,        u"-"_qs,
        u"="_qs,          u"BACKSPACE"_qs, u"TAB"_qs,     u"CAPSLOCK"_qs,
        u"SHIFT"_qs,      u"CTRL"_qs,     u"ALT"_qs,      u"ENTER"_qs,
        u"SPACE"_qs,      u"a"_qs,        u"b"_qs,        u"c"_qs,
        u"d"_qs,          u"e"_qs,        u"f"_qs,        u"g"_qs,
        u"h"_qs,          u"i"_qs,        u"j"_qs,        u"k"_qs,
        u"l"_qs,          u"m"_qs,        u"n"_qs,        u"o"_qs,
        u"p"_qs,          u"q"_qs,        u"r"_qs,        u"s"_qs,
        u"t"_qs,          u"u"_qs,        u"v"_qs,        u"w"_qs,
        u"x"_qs,          u"y"_qs,        u"z"_qs,        u"["_qs,
        u"]"_qs,          u","_qs,        u"."_qs,        u"/"_qs,
        u";"_qs,          u"'"_qs,        u"\\"_qs,       u"PAUSE"_qs,
        u"INS"_qs,        u"DEL"_qs,      u"HOME"_qs,     u"END"_qs,
        u"PGUP"_qs,       u"PGDN"_qs,     u"UPARROW"_qs,  u"DOWNARROW"_qs,
        u"LEFTARROW"_qs,  u"RIGHTARROW"_qs, u"KP_SLASH"_qs, u"*"_qs,
        u"KP_MINUS"_qs,   u"KP_PLUS"_qs,  u"KP_ENTER"_qs, u"KP_INS"_qs,
        u"KP_DEL"_qs,     u"KP_END"_qs,   u"KP_DOWNARROW"_qs, u"KP_PGDN"_qs,
        u"KP_LEFTARROW"_qs, u"KP_5"_qs,   u"KP_RIGHTARROW"_qs, u"KP_HOME"_qs,
        u"KP_UPARROW"_qs, u"KP_PGUP"_qs,  u"MOUSE1"_qs,   u"MOUSE2"_qs,
    };
    return names;
}

const QStringList &PrimaryWeaponOptions() {
    static const QStringList options = {
        u"m3"_qs,         u"xm1014"_qs,     u"mp5"_qs,   u"tmp/mac-10"_qs,
        u"p90"_qs,        u"ump45"_qs,      u"ak-47/m4a1"_qs, u"sg552/aug"_qs,
        u"scout"_qs,      u"AWP"_qs,        u"g3sg1/sg550"_qs, u"m249"_qs,
    };
    return options;
}

const QStringList &SecondaryWeaponOptions() {
    static const QStringList options = {u"usp"_qs, u"Glock"_qs, u"Eagle"_qs, u"p228"_qs,
                                        u"Berettas/Five-Seven"_qs};
    return options;
}

const QStringList &ClipOptions() {
    static const QStringList options = {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs,
                                        u"5"_qs, u"6"_qs, u"Full"_qs};
    return options;
}

const QStringList &ArmorOptions() {
    static const QStringList options = {u"Kevlar vest"_qs, u"Kevlar vest & helmet"_qs};
    return options;
}

const QStringList &FlashbangOptions() {
    static const QStringList options = {u"1"_qs, u"2"_qs};
    return options;
}

} // namespace quorbind
