#include "console/reading/consolekeys.h"

#include "console/reading/namehash.h"

#include "model/keynames.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// The key names longer than one character, looked up without building a string: sorted in
// upper case.
struct EngineKeys {
    QStringList names;
    std::unordered_set<std::u16string_view, NameHash> upper; // the same, views into `names`
};

// `name` in upper case into `out`, when it is all ASCII and fits: every key name does.
std::optional<std::u16string_view> upperAscii(QStringView name, std::array<char16_t, 32> &out) {
    if (name.size() > qsizetype(out.size()))
        return std::nullopt;
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t c = name[at].unicode();
        if (c >= 128)
            return std::nullopt;
        out[size_t(at)] = c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
    }
    return std::u16string_view(out.data(), size_t(name.size()));
}

EngineKeys engineKeys() {
    QStringList all = KeyNames();
    all << u"ESCAPE"_s << u"SEMICOLON"_s << u"UPARROW"_s << u"DOWNARROW"_s << u"LEFTARROW"_s
        << u"RIGHTARROW"_s << u"KP_HOME"_s << u"KP_UPARROW"_s << u"KP_PGUP"_s << u"KP_LEFTARROW"_s
        << u"KP_5"_s << u"KP_RIGHTARROW"_s << u"KP_END"_s << u"KP_DOWNARROW"_s << u"KP_PGDN"_s
        << u"KP_ENTER"_s << u"KP_INS"_s << u"KP_DEL"_s << u"KP_SLASH"_s << u"KP_MINUS"_s
        << u"KP_PLUS"_s;
    for (int n = 1; n <= 4; ++n)
        all << u"JOY"_s + QString::number(n);
    for (int n = 1; n <= 32; ++n)
        all << u"AUX"_s + QString::number(n);

    EngineKeys keys;
    for (const QString &name : std::as_const(all)) {
        if (name.size() > 1)
            keys.names << name.toUpper();
    }
    keys.names.sort();
    keys.names.removeDuplicates();
    for (const QString &name : std::as_const(keys.names))
        keys.upper.insert(nameKey(name));
    return keys;
}

bool lessIgnoringCase(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

} // namespace

QString canonicalKeyName(QStringView name) {
    if (name.size() == 1)
        return name.toString();
    const QString upper = name.toString().toUpper();
    return upper == u"SEMICOLON"_s ? u";"_s : upper;
}

KeyNameKind classifyKeyName(QStringView name) {
    static const EngineKeys keys = engineKeys();
    if (name.size() == 1) {
        // The game takes a one-character key name as the key that types that character.
        const char16_t c = name[0].unicode();
        if (c >= u'A' && c <= u'Z')
            return KeyNameKind::UpperCaseLetter;
        // Key_StringToKeynum gives the character's code: " " is SPACE, a TAB is TAB.
        if (c > 0 && c < 128)
            return KeyNameKind::Known;
        return KeyNameKind::Unknown;
    }
    std::array<char16_t, 32> buffer;
    if (const std::optional<std::u16string_view> upper = upperAscii(name, buffer))
        return keys.upper.count(*upper) ? KeyNameKind::Known : KeyNameKind::Unknown;
    // Beyond ASCII, as Qt compares without regard to case.
    const auto found =
        std::lower_bound(keys.names.cbegin(), keys.names.cend(), name, lessIgnoringCase);
    const bool known = found != keys.names.cend() && found->compare(name, Qt::CaseInsensitive) == 0;
    return known ? KeyNameKind::Known : KeyNameKind::Unknown;
}

} // namespace quorbind
