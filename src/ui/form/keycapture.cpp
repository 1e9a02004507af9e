/*
 * Maps Qt key, mouse button and wheel input to the console's key names. For a key, the keypad
 * table is tried first when Qt flags the keypad modifier, and the main table is used if that finds
 * nothing. Each lookup returns an empty string for input it does not name, which callers treat as
 * no key.
 */
#include "ui/form/keycapture.h"

#include <QKeyEvent>

#include <utility>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// Keypad keys, by the key Qt reports with or without Num Lock.
QString keypadName(int key) {
    // Most keypad keys appear twice, under a navigation key and under a digit, because Qt reports
    // one or the other. For example, keypad 8 gives Key_Up or Key_8, and both map to "KP_UPARROW".
    static const std::pair<int, const char16_t *> names[] = {
        {Qt::Key_Slash, u"KP_SLASH"},  {Qt::Key_Asterisk, u"*"},
        {Qt::Key_Minus, u"KP_MINUS"},  {Qt::Key_Plus, u"KP_PLUS"},
        {Qt::Key_Enter, u"KP_ENTER"},  {Qt::Key_Return, u"KP_ENTER"},
        {Qt::Key_Insert, u"KP_INS"},   {Qt::Key_0, u"KP_INS"},
        {Qt::Key_Delete, u"KP_DEL"},   {Qt::Key_Period, u"KP_DEL"},
        {Qt::Key_Comma, u"KP_DEL"},    {Qt::Key_End, u"KP_END"},
        {Qt::Key_1, u"KP_END"},        {Qt::Key_Down, u"KP_DOWNARROW"},
        {Qt::Key_2, u"KP_DOWNARROW"},  {Qt::Key_PageDown, u"KP_PGDN"},
        {Qt::Key_3, u"KP_PGDN"},       {Qt::Key_Left, u"KP_LEFTARROW"},
        {Qt::Key_4, u"KP_LEFTARROW"},  {Qt::Key_Clear, u"KP_5"},
        {Qt::Key_5, u"KP_5"},          {Qt::Key_Right, u"KP_RIGHTARROW"},
        {Qt::Key_6, u"KP_RIGHTARROW"}, {Qt::Key_Home, u"KP_HOME"},
        {Qt::Key_7, u"KP_HOME"},       {Qt::Key_Up, u"KP_UPARROW"},
        {Qt::Key_8, u"KP_UPARROW"},    {Qt::Key_PageUp, u"KP_PGUP"},
        {Qt::Key_9, u"KP_PGUP"},
    };
    // A linear search where the first match wins; an unlisted key gives an empty string, so the
    // caller falls back to the main table.
    for (const auto &[qtKey, name] : names) {
        if (qtKey == key)
            return QString::fromUtf16(name);
    }
    return {};
}

QString mainKeyName(int key) {
    // Qt's letter codes run contiguously from Key_A, and the name is the lowercase letter: Key_A +
    // 2 gives "c".
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(u'a' + (key - Qt::Key_A)));
    // Digits work the same way: Key_0 + 7 gives "7".
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(u'0' + (key - Qt::Key_0)));
    // Function keys count up from F1: Key_F1 + 4 gives "F5".
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return u"F"_s + QString::number(key - Qt::Key_F1 + 1);
    // Tab and Backtab both map to TAB, since Shift+Tab arrives as Backtab.
    static const std::pair<int, const char16_t *> names[] = {
        {Qt::Key_QuoteLeft, u"`"},       {Qt::Key_Minus, u"-"},
        {Qt::Key_Equal, u"="},           {Qt::Key_Backspace, u"BACKSPACE"},
        {Qt::Key_Tab, u"TAB"},           {Qt::Key_Backtab, u"TAB"},
        {Qt::Key_CapsLock, u"CAPSLOCK"}, {Qt::Key_Shift, u"SHIFT"},
        {Qt::Key_Control, u"CTRL"},      {Qt::Key_Alt, u"ALT"},
        {Qt::Key_Return, u"ENTER"},      {Qt::Key_Enter, u"ENTER"},
        {Qt::Key_Space, u"SPACE"},       {Qt::Key_BracketLeft, u"["},
        {Qt::Key_BracketRight, u"]"},    {Qt::Key_Comma, u","},
        {Qt::Key_Period, u"."},          {Qt::Key_Slash, u"/"},
        {Qt::Key_Semicolon, u";"},       {Qt::Key_Apostrophe, u"'"},
        {Qt::Key_Backslash, u"\\"},      {Qt::Key_Pause, u"PAUSE"},
        {Qt::Key_Insert, u"INS"},        {Qt::Key_Delete, u"DEL"},
        {Qt::Key_Home, u"HOME"},         {Qt::Key_End, u"END"},
        {Qt::Key_PageUp, u"PGUP"},       {Qt::Key_PageDown, u"PGDN"},
        {Qt::Key_Up, u"UPARROW"},        {Qt::Key_Down, u"DOWNARROW"},
        {Qt::Key_Left, u"LEFTARROW"},    {Qt::Key_Right, u"RIGHTARROW"},
        {Qt::Key_Asterisk, u"*"},
    };
    for (const auto &[qtKey, name] : names) {
        if (qtKey == key)
            return QString::fromUtf16(name);
    }
    return {};
}

} // namespace

QString consoleKeyName(const QKeyEvent &event) {
    // A keypad press whose key is not in the keypad table falls through to the main table below.
    if (event.modifiers() & Qt::KeypadModifier) {
        if (const QString name = keypadName(event.key()); !name.isEmpty())
            return name;
    }
    return mainKeyName(event.key());
}

QString consoleMouseButtonName(Qt::MouseButton button) {
    // Any button other than these five yields an empty name.
    switch (button) {
    case Qt::LeftButton:
        return u"MOUSE1"_s;
    case Qt::RightButton:
        return u"MOUSE2"_s;
    case Qt::MiddleButton:
        return u"MOUSE3"_s;
    case Qt::BackButton:
        return u"MOUSE4"_s;
    case Qt::ForwardButton:
        return u"MOUSE5"_s;
    default:
        return {};
    }
}

// Only the sign matters, and any amount up or down names the same wheel key. A zero delta, as from
// a purely horizontal turn, gives an empty name.
QString consoleWheelName(int verticalDelta) {
    if (verticalDelta > 0)
        return u"MWHEELUP"_s;
    if (verticalDelta < 0)
        return u"MWHEELDOWN"_s;
    return {};
}

} // namespace quorbind
