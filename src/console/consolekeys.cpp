/*
 * Tells whether a word names a key the game can bind, and gives key names one spelling. engineKeys
 * builds, once, a table from the model's key names plus the engine's own. One-character names go
 * into a bit set indexed by character code, and longer names are upper-cased, sorted and
 * deduplicated. classifyKeyName judges one-character names by their code and looks longer names
 * up, ignoring case, in the sorted list.
 */
#include "console/consolekeys.h"

#include "model/keynames.h"

#include <QStringList>

#include <algorithm>
#include <bitset>

namespace quorbind {
namespace {

// The key names, looked up without building a string: single characters in a bit set, longer
// names sorted in upper case.
struct EngineKeys {
    std::bitset<128> characters;
    QStringList names;
};

EngineKeys engineKeys() {
    QStringList all = KeyNames();
    all << u"ESCAPE"_qs << u"MWHEELUP"_qs << u"MWHEELDOWN"_qs << u"MOUSE3"_qs << u"MOUSE4"_qs
        << u"MOUSE5"_qs << u"SEMICOLON"_qs << u"UPARROW"_qs << u"DOWNARROW"_qs << u"LEFTARROW"_qs
        << u"RIGHTARROW"_qs << u"KP_HOME"_qs << u"KP_UPARROW"_qs << u"KP_PGUP"_qs
        << u"KP_LEFTARROW"_qs << u"KP_5"_qs << u"KP_RIGHTARROW"_qs << u"KP_END"_qs
        << u"KP_DOWNARROW"_qs << u"KP_PGDN"_qs << u"KP_ENTER"_qs << u"KP_INS"_qs << u"KP_DEL"_qs
        << u"KP_SLASH"_qs << u"KP_MINUS"_qs << u"KP_PLUS"_qs;
    // Adds JOY1 to JOY4 and AUX1 to AUX32.
    for (int n = 1; n <= 4; ++n)
        all << u"JOY"_qs + QString::number(n);
    for (int n = 1; n <= 32; ++n)
        all << u"AUX"_qs + QString::number(n);

    EngineKeys keys;
    for (const QString &name : std::as_const(all)) {
        if (name.size() == 1)
            keys.characters.set(name[0].unicode());
        else
            keys.names << name.toUpper();
    }
    keys.names.sort();
    keys.names.removeDuplicates();
    return keys;
}

bool lessIgnoringCase(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

} // namespace

QString canonicalKeyName(QStringView name) {
    // Single characters keep their case. Longer names are upper-cased, and SEMICOLON becomes ";":
    // "mouse1" gives "MOUSE1", and "semicolon" gives ";".
    if (name.size() == 1)
        return name.toString();
    const QString upper = name.toString().toUpper();
    return upper == u"SEMICOLON"_qs ? u";"_qs : upper;
}

KeyNameKind classifyKeyName(QStringView name) {
    static const EngineKeys keys = engineKeys();
    if (name.size() == 1) {
        // The game takes a one-character key name as the key that types that character.
        const char16_t c = name[0].unicode();
        if (c >= u'A' && c <= u'Z')
            return KeyNameKind::UpperCaseLetter;
        // Any printable ASCII character from "!" to "~" is known. The bit set decides only for the
        // other codes below 128, and the c < 128 test keeps the lookup inside it.
        if ((c > u' ' && c < 127) || (c < 128 && keys.characters.test(c)))
            return KeyNameKind::Known;
        return KeyNameKind::Unknown;
    }
    const auto found =
        std::lower_bound(keys.names.cbegin(), keys.names.cend(), name, lessIgnoringCase);
    // lower_bound finds the first name not below the query; only an equal name, with case ignored,
    // counts as found.
    const bool known = found != keys.names.cend() && found->compare(name, Qt::CaseInsensitive) == 0;
    return known ? KeyNameKind::Known : KeyNameKind::Unknown;
}

} // namespace quorbind
