/*
 * Builds, once, the key caps of the keyboard picture in key widths. Row writers place keys left to
 * right and jump to fixed columns for the navigation block and the keypad. The mouse's buttons and
 * wheel are added by hand to the right. Keys the game cannot bind get an empty name, and
 * keyboardLayoutSize gives the extent the caps fill.
 */
#include "ui/keyboard/keyboardlayout.h"

#include <QSizeF>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

constexpr double Gap = 0.25;       // between the groups of keys
constexpr double MouseLeft = 23.5; // where the mouse stands

// Lays out a row of keys from `x`; a width of 0 leaves a gap of `Gap`.
struct RowWriter {
    QList<KeyCap> &keys;
    // x is the writer's cursor: each key starts at it and moves it on by the key's width, while y
    // stays fixed for the row.
    double x;
    double y;

    RowWriter &key(const QString &name, const QString &caption, double width = 1,
                   double height = 1) {
        keys.append(KeyCap{name, caption, QRectF(x, y, width, height)});
        x += width;
        return *this;
    }
    // A key whose console name is also its caption.
    RowWriter &keys1(const QString &names) {
        // Each character becomes one key named by that character, its cap in upper case: "q" shows
        // Q, while "1" and ";" show themselves.
        for (const QChar c : names)
            key(QString(c), QString(c).toUpper());
        return *this;
    }
    RowWriter &gap(double width = Gap) {
        x += width;
        return *this;
    }
    RowWriter &at(double left) {
        x = left;
        return *this;
    }
};

QList<KeyCap> buildLayout() {
    QList<KeyCap> keys;
    // Every row of the main block is 15 wide, so with one Gap the navigation block starts at 15.5;
    // the keypad starts three keys and another Gap on, at 18.75.
    const double nav = 15 + 2 * Gap; // the block of Insert, arrows and the like
    const double pad = nav + 3 + Gap;
    RowWriter top{keys, 0, 0};
    // Esc, a gap of 1, then F1 to F12 in fours with half-key gaps: F1 at 2, F5 at 6.5, F9 at 11,
    // F12 ending at 15.
    top.key(u"ESCAPE"_s, u"Esc"_s).gap(1);
    for (int f = 1; f <= 12; ++f) {
        top.key(u"F"_s + QString::number(f), u"F"_s + QString::number(f));
        if (f % 4 == 0)
            top.gap(0.5);
    }
    top.at(nav).key({}, u"PrtSc"_s).key({}, u"ScrLk"_s).key(u"PAUSE"_s, u"Pause"_s);

    const double y1 = 1 + Gap * 2;
    RowWriter r1{keys, 0, y1};
    r1.key(u"`"_s, u"`"_s).keys1(u"1234567890-="_s).key(u"BACKSPACE"_s, u"Backspace"_s, 2);
    r1.at(nav).key(u"INS"_s, u"Ins"_s).key(u"HOME"_s, u"Home"_s).key(u"PGUP"_s, u"PgUp"_s);
    r1.at(pad).key({}, u"Num"_s).key(u"KP_SLASH"_s, u"/"_s).key(u"*"_s, u"*"_s);
    r1.key(u"KP_MINUS"_s, u"-"_s);

    RowWriter r2{keys, 0, y1 + 1};
    r2.key(u"TAB"_s, u"Tab"_s, 1.5).keys1(u"qwertyuiop[]"_s).key(u"\\"_s, u"\\"_s, 1.5);
    r2.at(nav).key(u"DEL"_s, u"Del"_s).key(u"END"_s, u"End"_s).key(u"PGDN"_s, u"PgDn"_s);
    r2.at(pad).key(u"KP_HOME"_s, u"7"_s).key(u"KP_UPARROW"_s, u"8"_s);
    // Keypad plus is two rows high, so the row under it holds only three keypad keys; keypad Enter
    // spans the bottom two rows the same way.
    r2.key(u"KP_PGUP"_s, u"9"_s).key(u"KP_PLUS"_s, u"+"_s, 1, 2);

    RowWriter r3{keys, 0, y1 + 2};
    r3.key(u"CAPSLOCK"_s, u"Caps"_s, 1.75).keys1(u"asdfghjkl;'"_s);
    r3.key(u"ENTER"_s, u"Enter"_s, 2.25);
    r3.at(pad).key(u"KP_LEFTARROW"_s, u"4"_s).key(u"KP_5"_s, u"5"_s);
    r3.key(u"KP_RIGHTARROW"_s, u"6"_s);

    RowWriter r4{keys, 0, y1 + 3};
    r4.key(u"SHIFT"_s, u"Shift"_s, 2.25).keys1(u"zxcvbnm,./"_s);
    r4.key(u"SHIFT"_s, u"Shift"_s, 2.75);
    // The up arrow stands over the middle one of the three arrows the bottom row lays at nav.
    r4.at(nav + 1).key(u"UPARROW"_s, u"\u2191"_s);
    r4.at(pad).key(u"KP_END"_s, u"1"_s).key(u"KP_DOWNARROW"_s, u"2"_s);
    r4.key(u"KP_PGDN"_s, u"3"_s).key(u"KP_ENTER"_s, u"Enter"_s, 1, 2);

    RowWriter r5{keys, 0, y1 + 4};
    r5.key(u"CTRL"_s, u"Ctrl"_s, 1.25).key({}, u"Win"_s, 1.25).key(u"ALT"_s, u"Alt"_s, 1.25);
    r5.key(u"SPACE"_s, u"Space"_s, 6.25).key(u"ALT"_s, u"Alt"_s, 1.25);
    r5.key({}, u"Win"_s, 1.25).key({}, u"Menu"_s, 1.25).key(u"CTRL"_s, u"Ctrl"_s, 1.25);
    r5.at(nav).key(u"LEFTARROW"_s, u"\u2190"_s).key(u"DOWNARROW"_s, u"\u2193"_s);
    r5.key(u"RIGHTARROW"_s, u"\u2192"_s);
    r5.at(pad).key(u"KP_INS"_s, u"0"_s, 2).key(u"KP_DEL"_s, u"."_s);

    // The mouse: two buttons over the wheel, the wheel's two turns and its click, and the two
    // thumb buttons on its side.
    const double m = MouseLeft;
    keys.append(KeyCap{u"MOUSE1"_s, u"M1"_s, QRectF(m, y1, 1.25, 2)});
    keys.append(KeyCap{u"MWHEELUP"_s, u"\u25b2"_s, QRectF(m + 1.25, y1, 1, 0.7)});
    keys.append(KeyCap{u"MOUSE3"_s, u"M3"_s, QRectF(m + 1.25, y1 + 0.7, 1, 0.6)});
    keys.append(KeyCap{u"MWHEELDOWN"_s, u"\u25bc"_s, QRectF(m + 1.25, y1 + 1.3, 1, 0.7)});
    keys.append(KeyCap{u"MOUSE2"_s, u"M2"_s, QRectF(m + 2.25, y1, 1.25, 2)});
    keys.append(KeyCap{u"MOUSE5"_s, u"M5"_s, QRectF(m - 0.1, y1 + 2.25, 1, 0.9)});
    keys.append(KeyCap{u"MOUSE4"_s, u"M4"_s, QRectF(m - 0.1, y1 + 3.15, 1, 0.9)});
    return keys;
}

} // namespace

const QList<KeyCap> &keyboardLayout() {
    static const QList<KeyCap> keys = buildLayout();
    return keys;
}

QSizeF keyboardLayoutSize() {
    // 27 wide is the mouse at 23.5 plus its 3.5; 6.5 high is the function row, two gaps and five
    // rows.
    return QSizeF(MouseLeft + 3.5, 6 + Gap * 2);
}

} // namespace quorbind
