#include "console/reading/knownnames.h"

#include "console/reading/namehash.h"

#include <QFile>

#include <array>
#include <unordered_map>
#include <utility>

using namespace Qt::StringLiterals;

// A resource in a static library is linked only once something initialises it by name, and
// Q_INIT_RESOURCE has to stand outside any namespace.
static void initConsoleData() {
    Q_INIT_RESOURCE(console_data);
}

namespace quorbind {
namespace {

constexpr std::array<std::pair<const char *, NameKind>, 5> SectionKinds = {{
    {"command", NameKind::ClientCommand},
    {"variable", NameKind::ClientVariable},
    {"game", NameKind::GameCommand},
    {"server", NameKind::ServerSetting},
    {"later-engine", NameKind::LaterEngine},
}};

// A name listed under several kinds takes the one the client acts on first.
int precedence(NameKind kind) {
    return int(kind);
}

QHash<QString, KnownName> readKnownNames() {
    initConsoleData();
    QHash<QString, KnownName> names;
    QFile file(u":/console/knowncommands.txt"_s);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Only a broken build gets here; every call then reads as unknown, which shows.
        qWarning("The list of known console names is missing from the resources");
        return names;
    }
    KnownName section;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QStringList words = line.sliced(1, line.size() - 2).split(u' ');
            section = KnownName{};
            for (const auto &[word, kind] : SectionKinds) {
                if (words.first() == QLatin1StringView(word))
                    section.kind = kind;
            }
            if (section.kind == NameKind::Unknown)
                qWarning("Unknown section in the list of console names: %s", qPrintable(line));
            section.sinceVersion = words.size() > 1 ? words.at(1) : QString();
            continue;
        }
        const QString name = line.toLower();
        const auto found = names.constFind(name);
        if (found == names.cend() || precedence(section.kind) < precedence(found->kind) ||
            (found->kind == section.kind && section.sinceVersion.isEmpty()))
            names.insert(name, section);
    }
    return names;
}

QSet<QString> clientNames() {
    QSet<QString> names;
    for (auto it = KnownNameTable().cbegin(); it != KnownNameTable().cend(); ++it) {
        if (it->kind == NameKind::ClientCommand || it->kind == NameKind::ClientVariable)
            names.insert(it.key());
    }
    return names;
}

} // namespace

const QHash<QString, KnownName> &KnownNameTable() {
    static const QHash<QString, KnownName> names = readKnownNames();
    return names;
}

const KnownName *findKnownName(QStringView lowerName) {
    // Views into the keys of the table, which lives as long as the program.
    static const std::unordered_map<std::u16string_view, const KnownName *, NameHash> names = [] {
        std::unordered_map<std::u16string_view, const KnownName *, NameHash> made;
        for (auto it = KnownNameTable().cbegin(); it != KnownNameTable().cend(); ++it)
            made.emplace(nameKey(it.key()), &it.value());
        return made;
    }();
    const auto found = names.find(nameKey(lowerName));
    return found == names.end() ? nullptr : found->second;
}

KnownName lookUpConsoleName(QStringView name) {
    return KnownNameTable().value(name.toString().toLower());
}

const QSet<QString> &KnownConsoleNames() {
    static const QSet<QString> names = clientNames();
    return names;
}

bool isKnownConsoleName(QStringView name) {
    return KnownConsoleNames().contains(name.toString().toLower());
}

} // namespace quorbind
