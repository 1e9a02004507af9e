#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace quorbind {

// One key of the keyboard picture.
struct KeyCap {
    QString key;     // the console's name of the key; empty for a key the game cannot bind
    QString caption; // what the key cap shows
    QRectF area;     // in key widths: one ordinary key is 1 x 1
};

// A full keyboard with its keypad, and a mouse with five buttons and a wheel, laid out in key
// widths. Left and right Shift, Ctrl and Alt are one key each to the game.
const QList<KeyCap> &keyboardLayout();

// The size of the whole layout, in key widths.
QSizeF keyboardLayoutSize();

} // namespace quorbind
