/*
 * Builds, once, the key caps of the drawn keyboard and mouse, each with a console name, a caption
 * and a rectangle in key units, where a plain key is 1×1. RowWriter appends keys left to right
 * along one row, advancing x by each width, and at() jumps to the start of the navigation block or
 * the keypad. Caps with an empty name (PrtSc, ScrLk, Num, Win, Menu) are drawn but carry no
 * console name. keyboardLayoutSize gives the extent all the rectangles fit in.
 */
#include "ui/keyboardlayout.h"

#include <QSizeF>

namespace quorbind {
namespace {

// Both constants are in key units.
constexpr double Gap = 0.25;       // between the groups of keys
constexpr double MouseLeft = 23.5; // where the mouse stands

// Lays out a row of keys from `x`; a width of 0 leaves a gap of `Gap`.
struct RowWriter {
    QList<KeyCap> &keys;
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
    // The main rows are 15 wide (row one: 1 + 12 + 2), so nav = 15.5 and pad = 15.5 + 3 + 0.25 =
    // 18.75, past the three-key navigation block.
    const double nav = 15 + 2 * Gap; // the block of Insert, arrows and the like
    const double pad = nav + 3 + Gap;
    RowWriter top{keys, 0, 0};
    top.key(u"ESCAPE"_qs, u"Esc"_qs).gap(1);
    // After Esc a gap of 1 puts F1 at x 2; half gaps after F4, F8 and F12 place F5 at 6.5 and F9
    // at 11.
    for (int f = 1; f <= 12; ++f) {
        top.key(u"F"_qs + QString::number(f), u"F"_qs + QString::number(f));
        if (f % 4 == 0)
            top.gap(0.5);
    }
    top.at(nav).key({}, u"PrtSc"_qs).key({}, u"ScrLk"_qs).key(u"PAUSE"_qs, u"Pause"_qs);

    // 1.5: the number row sits half a key below the function row.
    const double y1 = 1 + Gap * 2;
    RowWriter r1{keys, 0, y1};
    r1.key(u"`"_qs, u"`"_qs).keys1(u"1234567890-="_qs).key(u"BACKSPACE"_qs, u"Backspace"_qs, 2);
    r1.at(nav).key(u"INS"_qs, u"Ins"_qs).key(u"HOME"_qs, u"Home"_qs).key(u"PGUP"_qs, u"PgUp"_qs);
    r1.at(pad).key({}, u"Num"_qs).key(u"KP_SLASH"_qs, u"/"_qs).key(u"*"_qs, u"*"_qs);
    r1.key(u"KP_MINUS"_qs, u"-"_qs);

    RowWriter r2{keys, 0, y1 + 1};
    r2.key(u"TAB"_qs, u"Tab"_qs, 1.5).keys1(u"qwertyuiop[]"_qs).key(u"\\"_qs, u"\\"_qs, 1.5);
    r2.at(nav).key(u"DEL"_qs, u"Del"_qs).key(u"END"_qs, u"End"_qs).key(u"PGDN"_qs, u"PgDn"_qs);
    r2.at(pad).key(u"KP_HOME"_qs, u"7"_qs).key(u"KP_UPARROW"_qs, u"8"_qs);
    // The plus key is two tall and covers row three as well, so row three has no key in that
    // column; keypad Enter does the same on rows four and five.
    r2.key(u"KP_PGUP"_qs, u"9"_qs).key(u"KP_PLUS"_qs, u"+"_qs, 1, 2);

    RowWriter r3{keys, 0, y1 + 2};
    r3.key(u"CAPSLOCK"_qs, u"Caps"_qs, 1.75).keys1(u"asdfghjkl;'"_qs);
    r3.key(u"ENTER"_qs, u"Enter"_qs, 2.25);
    r3.at(pad).key(u"KP_LEFTARROW"_qs, u"4"_qs).key(u"KP_5"_qs, u"5"_qs);
    r3.key(u"KP_RIGHTARROW"_qs, u"6"_qs);

    RowWriter r4{keys, 0, y1 + 3};
    r4.key(u"SHIFT"_qs, u"Shift"_qs, 2.25).keys1(u"zxcvbnm,./"_qs);
    // Both Shift caps share the name SHIFT, as both Alt and both Ctrl caps do.
    r4.key(u"SHIFT"_qs, u"Shift"_qs, 2.75);
    // At 16.5 the up arrow stands over the middle of the arrow row, which runs from 15.5 to 18.5.
    r4.at(nav + 1).key(u"UPARROW"_qs, u"\u2191"_qs);
    r4.at(pad).key(u"KP_END"_qs, u"1"_qs).key(u"KP_DOWNARROW"_qs, u"2"_qs);
    r4.key(u"KP_PGDN"_qs, u"3"_qs).key(u"KP_ENTER"_qs, u"Enter"_qs, 1, 2);

    RowWriter r5{keys, 0, y1 + 4};
    r5.key(u"CTRL"_qs, u"Ctrl"_qs, 1.25).key({}, u"Win"_qs, 1.25).key(u"ALT"_qs, u"Alt"_qs, 1.25);
    r5.key(u"SPACE"_qs, u"Space"_qs, 6.25).key(u"ALT"_qs, u"Alt"_qs, 1.25);
    r5.key({}, u"Win"_qs, 1.25).key({}, u"Menu"_qs, 1.25).key(u"CTRL"_qs, u"Ctrl"_qs, 1.25);
    r5.at(nav).key(u"LEFTARROW"_qs, u"\u2190"_qs).key(u"DOWNARROW"_qs, u"\u2193"_qs);
    r5.key(u"RIGHTARROW"_qs, u"\u2192"_qs);
    r5.at(pad).key(u"KP_INS"_qs, u"0"_qs, 2).key(u"KP_DEL"_qs, u"."_qs);

    // The mouse: two buttons over the wheel, the wheel's two turns and its click, and the two
    // thumb buttons on its side.
    const double m = MouseLeft;
    // The wheel column from 24.75 to 25.75 is split 0.7, 0.6 and 0.7, matching the two-unit height
    // of M1 and M2 on either side.
    keys.append(KeyCap{u"MOUSE1"_qs, u"M1"_qs, QRectF(m, y1, 1.25, 2)});
    keys.append(KeyCap{u"MWHEELUP"_qs, u"\u25b2"_qs, QRectF(m + 1.25, y1, 1, 0.7)});
    keys.append(KeyCap{u"MOUSE3"_qs, u"M3"_qs, QRectF(m + 1.25, y1 + 0.7, 1, 0.6)});
    keys.append(KeyCap{u"MWHEELDOWN"_qs, u"\u25bc"_qs, QRectF(m + 1.25, y1 + 1.3, 1, 0.7)});
    keys.append(KeyCap{u"MOUSE2"_qs, u"M2"_qs, QRectF(m + 2.25, y1, 1.25, 2)});
    // The thumb buttons stand 0.1 left of the mouse, below the main buttons.
    keys.append(KeyCap{u"MOUSE5"_qs, u"M5"_qs, QRectF(m - 0.1, y1 + 2.25, 1, 0.9)});
    keys.append(KeyCap{u"MOUSE4"_qs, u"M4"_qs, QRectF(m - 0.1, y1 + 3.15, 1, 0.9)});
    return keys;
}

} // namespace

const QList<KeyCap> &keyboardLayout() {
    // Built on the first call only; the returned reference stays valid for the rest of the
    // program.
    static const QList<KeyCap> keys = buildLayout();
    return keys;
}

QSizeF keyboardLayoutSize() {
    // Width 27 is the right edge of M2 (23.5 + 1.25 + 1 + 1.25); height 6.5 is y1 of 1.5 plus five
    // rows.
    return QSizeF(MouseLeft + 3.5, 6 + Gap * 2);
}

} // namespace quorbind
