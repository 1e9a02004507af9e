/*
 * Builds, once per program, a table of console names from a data file in the resources, and
 * answers what a given game and Counter-Strike version makes of a name. readKnownNames walks the
 * file line by line. Bracketed headers set the current section: a kind plus a version range or
 * another game's source tag. Each name below a header is merged into its entry by precedence.
 * KnownNameTable keeps the table in a function-local static, findKnownName indexes it by views of
 * its own keys, and resolveName turns an entry into a NameMeaning for a ScriptGame.
 */
#include "console/reading/knownnames.h"

#include "console/reading/namehash.h"

#include <QFile>

#include <array>
#include <optional>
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

// A header's first word must match one of these exactly, in lower case; the comparison is
// case-sensitive.
constexpr std::array<std::pair<const char *, NameKind>, 5> SectionKinds = {{
    {"command", NameKind::ClientCommand},
    {"variable", NameKind::ClientVariable},
    {"game", NameKind::GameCommand},
    {"server", NameKind::ServerSetting},
    {"later-engine", NameKind::LaterEngine},
}};

constexpr std::array<std::pair<const char *, OtherGameSource>, OtherGameSourceCount> SourceTags = {{
    {"valve", OtherGameSource::HalfLife},
    {"ag", OtherGameSource::AdrenalineGamer},
    {"bhl", OtherGameSource::BugfixedHL},
    {"bxt", OtherGameSource::BunnymodXT},
    {"ns", OtherGameSource::NaturalSelection},
    {"tfc", OtherGameSource::TeamFortress},
    {"dod", OtherGameSource::DayOfDefeat},
    {"xash3d", OtherGameSource::Xash3D},
}};

// The versions of the data file, by rank: 1.4 sits between 1.3 and 1.5 though the program
// writes no 1.4 scripts.
constexpr std::array<std::pair<const char16_t *, int>, 5> VersionRanks = {{
    {u"1.3", 13},
    {u"1.4", 14},
    {u"1.5", 15},
    {u"1.6", 16},
    {u"cz", 17},
}};

// Case-insensitive, so "CZ" and "cz" both give 17; anything not in the table, the empty string
// included, gives nothing.
std::optional<int> rankOf(QStringView version) {
    for (const auto &[name, rank] : VersionRanks) {
        if (version.compare(QStringView(name), Qt::CaseInsensitive) == 0)
            return rank;
    }
    return std::nullopt;
}

// A name listed under several kinds takes the one the client acts on first.
int precedence(NameKind kind) {
    // The enum's order is the precedence: ClientCommand (1) beats ClientVariable (2), which beats
    // GameCommand, ServerSetting and LaterEngine. Unknown never reaches here as a section's kind,
    // since readHeader refuses it.
    return int(kind);
}

// What a section header says.
struct Section {
    NameKind kind = NameKind::Unknown;
    quint8 firstRank = 0;
    quint8 lastRank = 0;
    quint8 source = 0; // an OtherGameSource bit for a section of another game
};

// "[variable]", "[game 1.6]" (1.6 and later), "[server 1.3-1.5]", "[server cz]" (Condition
// Zero only), "[variable @ag]" (a name of another game).
std::optional<Section> readHeader(QStringView header) {
    const QList<QStringView> words = header.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return std::nullopt;
    Section section;
    for (const auto &[word, kind] : SectionKinds) {
        if (words.first() == QLatin1StringView(word))
            section.kind = kind;
    }
    // A header of three or more words is refused even when its kind is known.
    if (section.kind == NameKind::Unknown || words.size() > 2)
        return std::nullopt;
    if (words.size() == 1)
        return section;
    const QStringView tag = words.at(1);
    // A tag must be "@" followed by one of SourceTags' words exactly; an unknown tag refuses the
    // whole header.
    if (tag.startsWith(u'@')) {
        for (const auto &[name, source] : SourceTags) {
            if (tag.sliced(1) == QLatin1StringView(name))
                section.source = sourceBit(source);
        }
        return section.source ? std::optional(section) : std::nullopt;
    }
    const qsizetype dash = tag.indexOf(u'-');
    const std::optional<int> first = rankOf(dash < 0 ? tag : tag.first(dash));
    // Without a dash, "1.6" gives 16 to 0, that is 1.6 and later, while "cz" gives 17 to 17. With
    // a dash, "1.3-1.5" gives 13 to 15, but "1.3-" or "-1.5" fails, since rankOf refuses the empty
    // half.
    const std::optional<int> last =
        dash < 0 ? (first == 17 ? first : std::optional<int>(0)) : rankOf(tag.sliced(dash + 1));
    if (!first || !last)
        return std::nullopt;
    section.firstRank = quint8(*first);
    section.lastRank = quint8(*last);
    return section;
}

void addName(QHash<QString, KnownName> &names, const QString &name, const Section &section) {
    KnownName &entry = names[name];
    if (section.source) {
        for (int source = 0; source < OtherGameSourceCount; ++source) {
            // A section carries the bit of its single tag, so only that source's slot is changed.
            if (section.source != sourceBit(OtherGameSource(source)))
                continue;
            NameKind &kind = entry.otherKinds[size_t(source)];
            if (kind == NameKind::Unknown || precedence(section.kind) < precedence(kind))
                kind = section.kind;
        }
        entry.otherSources |= section.source;
        return;
    }
    const bool untagged = section.firstRank == 0 && section.lastRank == 0;
    // A name listed again under the same kind without versions is widened to every version. A
    // second ranged listing of the same kind leaves the first range in place.
    if (entry.kind == NameKind::Unknown || precedence(section.kind) < precedence(entry.kind) ||
        (entry.kind == section.kind && untagged)) {
        entry.kind = section.kind;
        entry.firstRank = section.firstRank;
        entry.lastRank = section.lastRank;
    }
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
    Section section;
    while (!file.atEnd()) {
        // Each line is read as Latin-1 and trimmed, so line endings and surrounding blanks never
        // reach a name.
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const std::optional<Section> read =
                readHeader(QStringView(line).sliced(1, line.size() - 2));
            if (!read)
                qWarning("Unknown section in the list of console names: %s", qPrintable(line));
            // After a refused header, the section falls back to Unknown, and the names below it
            // are skipped until the next valid header.
            section = read.value_or(Section{});
            continue;
        }
        if (section.kind != NameKind::Unknown)
            addName(names, line.toLower(), section);
    }
    return names;
}

} // namespace

NameKind KnownName::kindIn(quint8 sources) const {
    NameKind best = NameKind::Unknown;
    for (int source = 0; source < OtherGameSourceCount; ++source) {
        const NameKind kind = otherKinds[size_t(source)];
        // Of the sources asked for that list the name, the kind with the lowest precedence wins;
        // if none list it, the result is Unknown.
        if ((sources & sourceBit(OtherGameSource(source))) && kind != NameKind::Unknown &&
            (best == NameKind::Unknown || precedence(kind) < precedence(best)))
            best = kind;
    }
    return best;
}

NameMeaning resolveName(const KnownName *entry, const ScriptGame &game) {
    NameMeaning meaning;
    meaning.entry = entry;
    if (!entry)
        return meaning;
    const quint8 ownSources = sourcesOfGame(game.game);
    if (game.game != GoldSrcGame::CounterStrike) {
        // Another game: its own names, then the engine's and the names Counter-Strike shares
        // with it; the versions are Counter-Strike's and say nothing here.
        if ((entry->otherSources & ownSources) &&
            (entry->kind == NameKind::Unknown || entry->kind == NameKind::LaterEngine)) {
            meaning.kind = entry->kindIn(ownSources);
            return meaning;
        }
        meaning.kind = entry->kind;
        if (meaning.kind == NameKind::Unknown)
            meaning.otherSources = entry->otherSources;
        return meaning;
    }
    if (entry->kind == NameKind::Unknown) {
        meaning.otherSources = entry->otherSources;
        return meaning;
    }
    if (!entry->inVersion(game.version)) {
        // The kind stays Unknown here. For example, an entry of 16 to 0 read for 1.5 (rank 15) is
        // OnlyLater; an entry of 13 to 15 read for 1.6 is OnlyEarlier.
        meaning.fit = entry->firstRank != 0 && gameVersionInfo(game.version).rank < entry->firstRank
                          ? VersionFit::OnlyLater
                          : VersionFit::OnlyEarlier;
        return meaning;
    }
    meaning.kind = entry->kind;
    return meaning;
}

QString versionOfRank(int rank) {
    for (const auto &[name, number] : VersionRanks) {
        if (number == rank)
            return number == 17 ? u"CZ"_s : QString::fromUtf16(name);
    }
    return {};
}

const QHash<QString, KnownName> &KnownNameTable() {
    // Read on first call; the program never changes it afterwards, which keeps findKnownName's
    // views valid.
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

NameMeaning lookUpConsoleName(QStringView name, const ScriptGame &game) {
    return resolveName(findKnownName(name.toString().toLower()), game);
}

bool isKnownConsoleName(QStringView name) {
    const KnownName *entry = findKnownName(name.toString().toLower());
    // Versions are not checked: a name that only some version knows still counts.
    return entry &&
           (entry->kind == NameKind::ClientCommand || entry->kind == NameKind::ClientVariable);
}

} // namespace quorbind
