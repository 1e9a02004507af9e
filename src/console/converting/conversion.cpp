#include "console/converting/conversion.h"

#include "builder/buylines.h"
#include "builder/lineforms.h"
#include "console/reading/keytable.h"
#include "console/reading/tokenizer.h"
#include "console/running/simulator.h"
#include "model/actions.h"
#include "script/codepage.h"
#include "script/scriptencoding.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// One line of the file: its bytes without the line feed, and its text.
struct Line {
    QByteArray bytes;
    bool endsWithFeed = false;
};

QList<Line> splitLines(const QByteArray &bytes) {
    QList<Line> lines;
    qsizetype start = 0;
    while (start <= bytes.size()) {
        const qsizetype feed = bytes.indexOf('\n', start);
        if (feed < 0) {
            if (start < bytes.size())
                lines.append({bytes.sliced(start), false});
            break;
        }
        lines.append({bytes.sliced(start, feed - start), true});
        start = feed + 1;
    }
    return lines;
}

QString decodeLine(const QByteArray &bytes, ConsoleEncoding encoding) {
    return ConsoleText::fromBytes(bytes, encoding).text;
}

// The bytes a stretch of a line's text takes, from its start.
qsizetype byteOffset(QStringView text, qsizetype at, ConsoleEncoding encoding) {
    return encoding == ConsoleEncoding::Utf8 ? text.first(at).toUtf8().size() : at;
}

// Text of a line back to the bytes it was read from. Every character of a Windows-1251 line
// came from one byte, so it has one; a lone CR stays one byte.
QByteArray encodeLineText(QStringView text, ConsoleEncoding encoding) {
    if (encoding == ConsoleEncoding::Utf8)
        return text.toUtf8();
    QByteArray out;
    bool first = true;
    for (const QStringView part : text.split(u'\r')) {
        if (!first)
            out += '\r';
        first = false;
        out += encodeScript(part.toString()).valueOr(QByteArray());
    }
    return out;
}

// One command of a bind's or alias's text, and what it does to buying.
struct Piece {
    enum class Kind : quint8 {
        Other,    // anything that buys nothing: kept as written
        Menu,     // opens a menu or picks a category: part of the purchase around it
        Purchase, // picks or names an item
    };
    QString text; // as written, blanks included
    Kind kind = Kind::Other;
    QList<BuyItem> items; // the items the command buys for the teams, in team order
    // A command that buys by the player's lists (autobuy, rebuy): kept as written.
    std::optional<PurchaseEvent::Kind> list;
};

// What the script's aliases m1..m8 are: an alias whose whole text is "menuselect N".
struct MenuAliases {
    QHash<QString, int> keys; // lower-case alias name -> N

    // Whether the alias "m" + N runs "menuselect N".
    bool has(int key) const { return keys.value(u"m"_s + QString::number(key)) == key; }
};

MenuAliases menuAliasesOf(const ConsoleState &state) {
    MenuAliases out;
    for (auto it = state.aliases.cbegin(); it != state.aliases.cend(); ++it) {
        const QList<ConsoleToken> tokens = tokenizeCommand(it->text);
        if (tokens.size() == 2 && tokens[0].text == u"menuselect") {
            bool ok = false;
            const int key = tokens[1].text.toInt(&ok);
            if (ok)
                out.keys.insert(it.key(), key);
        }
    }
    return out;
}

// Reads a text's commands as the game of `from` buys with them.
QList<Piece> readPieces(QStringView body, GameVersion from, const MenuAliases &aliases) {
    BuyingModel model({from, true, false});
    QList<Piece> pieces;
    for (const QStringView part : body.split(u';')) {
        Piece piece;
        piece.text = part.toString();
        const QList<ConsoleToken> tokens = tokenizeCommand(part);
        if (tokens.isEmpty()) {
            pieces << piece;
            continue;
        }
        QString word = tokens[0].text.toString();
        QString argument = tokens.size() > 1 ? tokens[1].text.toString() : QString();
        // The console runs an alias before the game sees a name.
        if (const auto alias = aliases.keys.constFind(word.toLower());
            alias != aliases.keys.cend()) {
            word = u"menuselect"_s;
            argument = QString::number(*alias);
        }
        const bool menuCommand =
            word == u"menuselect" || word == u"buyequip" || word == u"buy" ||
            (hasDirectBuyNames(from) && word.compare(u"buy", Qt::CaseInsensitive) == 0);
        const std::optional<PurchaseEvent> event = model.command(word, argument, std::nullopt);
        if (event && event->kind == PurchaseEvent::Kind::Item &&
            event->route != PurchaseEvent::Route::Command) {
            piece.kind = Piece::Kind::Purchase;
            for (const Team team : BothTeams) {
                const std::optional<TeamPurchase> &bought = event->of(team);
                if (bought && bought->outcome == PurchaseOutcome::Sold &&
                    !piece.items.contains(bought->item))
                    piece.items << bought->item;
            }
        } else if (event && event->kind != PurchaseEvent::Kind::Item) {
            piece.list = event->kind;
        } else if (menuCommand && !event) {
            piece.kind = Piece::Kind::Menu;
        }
        pieces << piece;
    }
    return pieces;
}

struct BodyContext {
    GameVersion from;
    GameVersion to;
    const MenuAliases &aliases;
    int line;
    QList<UnsoldItem> &unsold;
};

// The text in the new version's form, or nothing when it buys nothing.
std::optional<QString> convertBody(QStringView body, BodyContext &context) {
    const QList<Piece> pieces = readPieces(body, context.from, context.aliases);
    // The new version may have no such lists: the commands stay, and are listed.
    if (!hasDirectBuyNames(context.to))
        for (const Piece &piece : pieces)
            if (piece.list)
                context.unsold << UnsoldItem{*piece.list, BuyItem::Usp, context.line,
                                             piece.text.trimmed(),
                                             UnsoldItem::Handling::LeftAsWritten};
    if (std::none_of(pieces.cbegin(), pieces.cend(),
                     [](const Piece &p) { return p.kind == Piece::Kind::Purchase; }))
        return std::nullopt;
    QStringList out;
    qsizetype at = 0;
    while (at < pieces.size()) {
        if (pieces[at].kind == Piece::Kind::Other) {
            out << pieces[at++].text;
            continue;
        }
        // A run of menu commands and purchases: bought again as one, in the new form.
        qsizetype end = at;
        while (end < pieces.size() && pieces[end].kind != Piece::Kind::Other)
            ++end;
        const bool buys =
            std::any_of(pieces.cbegin() + at, pieces.cbegin() + end,
                        [](const Piece &p) { return p.kind == Piece::Kind::Purchase; });
        if (!buys) {
            for (; at < end; ++at)
                out << pieces[at].text;
            continue;
        }
        std::vector<BuyItem> items;
        const auto flush = [&] {
            // Each key as the script's own alias for it, where it has one.
            for (QString &command : purchaseCommands(items, context.to, MenuKeyStyle::Aliases)) {
                bool number = false;
                const int key = command.size() == 2 && command.startsWith(u'm')
                                    ? command.mid(1).toInt(&number)
                                    : 0;
                if (number && !context.aliases.has(key))
                    command = menuKeyCommand(key, MenuKeyStyle::Commands);
                out << command;
            }
            items.clear();
        };
        for (; at < end; ++at) {
            const Piece &piece = pieces[at];
            for (const BuyItem item : piece.items) {
                if (isSoldIn(item, context.to)) {
                    items.push_back(item);
                    continue;
                }
                flush();
                out << piece.text;
                context.unsold << UnsoldItem{PurchaseEvent::Kind::Item, item, context.line,
                                             piece.text.trimmed(),
                                             UnsoldItem::Handling::LeftAsWritten};
            }
        }
        flush();
    }
    const QString converted = out.join(u';');
    if (converted == body)
        return std::nullopt;
    return converted;
}

// The program's own ammunition alias line of the old version, as it writes it for the new one.
std::optional<QString> helperAliasBody(QStringView name, QStringView body, GameVersion from,
                                       GameVersion to) {
    for (const ActionInfo &action : actions())
        for (const HelperAlias &helper : action.helpers)
            if (helper.fills && name.compare(helper.name, Qt::CaseInsensitive) == 0 &&
                body == helperBody(helper, from))
                return helperBody(helper, to);
    return std::nullopt;
}

// Rewrites the binds and aliases of one line that buy; nothing when none does.
std::optional<QString> convertLine(const QString &text, ConsoleEncoding encoding,
                                   BodyContext &context) {
    struct Replacement {
        qsizetype at;
        qsizetype length;
        QString text;
    };
    QList<Replacement> replacements;
    for (const ConsoleCommand &command : splitConsoleText(text, 1, encoding)) {
        if (command.tokens.size() != 3)
            continue;
        const QStringView word = command.tokens[0].text;
        const bool bind = word.compare(u"bind", Qt::CaseInsensitive) == 0;
        if (!bind && word.compare(u"alias", Qt::CaseInsensitive) != 0)
            continue;
        const ConsoleToken &token = command.tokens[2];
        std::optional<QString> body;
        if (!bind)
            body = helperAliasBody(command.tokens[1].text, token.text, context.from, context.to);
        if (!body)
            body = convertBody(token.text, context);
        if (!body)
            continue;
        QString written = *body;
        if (!token.quoted && (written.contains(u';') || written.contains(u' ')))
            written = lines::quoted(written);
        replacements << Replacement{token.text.data() - text.constData(), token.text.size(),
                                    written};
    }
    if (replacements.isEmpty())
        return std::nullopt;
    QString out = text;
    for (auto it = replacements.crbegin(); it != replacements.crend(); ++it)
        out.replace(it->at, it->length, it->text);
    return out;
}

KeyBuys keyBuys(const QList<SimulatedPurchase> &purchases) {
    KeyBuys buys;
    for (const SimulatedPurchase &purchase : purchases) {
        if (purchase.event.kind != PurchaseEvent::Kind::Item) {
            buys.lists << purchase.event.kind;
            continue;
        }
        for (const Team team : BothTeams)
            if (const std::optional<TeamPurchase> &bought = purchase.event.of(team);
                bought && bought->outcome == PurchaseOutcome::Sold)
                buys.items[size_t(team)] << bought->item;
    }
    return buys;
}

struct KeyRun {
    KeyBuys buys;
    int line = 0;
};

QMap<QString, KeyRun> runKeys(const QByteArray &bytes, GameVersion version) {
    ConsoleSimulator console;
    console.setGame(ScriptGame{GoldSrcGame::CounterStrike, version});
    BuyingModel::Options options = console.buying().options();
    options.menusAlwaysAct = true;
    console.buying().setOptions(options);
    console.runScript(ConsoleText::fromFileBytes(bytes));
    QMap<QString, KeyRun> out;
    const QList<int> keys = console.state().binds.keys();
    for (const int number : keys) {
        const KeyBinding binding = console.state().binds.value(number);
        const QString name = engineKeyName(number);
        console.buying().reset();
        QList<SimulatedPurchase> purchases = console.press(name).purchases;
        purchases << console.release(name).purchases;
        KeyRun run{keyBuys(purchases), binding.place.file.isEmpty() ? binding.place.line : 0};
        if (!run.buys.isEmpty())
            out.insert(name, run);
    }
    return out;
}

// The same items, whatever their order.
bool sameItems(QList<BuyItem> a, QList<BuyItem> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// What a key buys, but for the items the version does not sell and, where it has no direct
// buy names, the lists: the commands that buy them do nothing there.
KeyBuys soldIn(const KeyBuys &buys, GameVersion version, bool &dropped) {
    KeyBuys sold;
    for (size_t team = 0; team < 2; ++team)
        for (const BuyItem item : buys.items[team]) {
            if (isSoldIn(item, version))
                sold.items[team] << item;
            else
                dropped = true;
        }
    if (hasDirectBuyNames(version))
        sold.lists = buys.lists;
    else
        dropped = dropped || !buys.lists.isEmpty();
    return sold;
}

// Compares what the key buys in the old version with what it buys in the new one, each but
// for what the other version does not sell: a shield left as written buys nothing in 1.3,
// and, converted back, buys one again in 1.6.
KeyProof::Verdict verdictOf(const KeyBuys &before, const KeyBuys &after, GameVersion from,
                            GameVersion to) {
    bool unsold = false;
    KeyBuys expected = soldIn(before, to, unsold);
    KeyBuys actual = soldIn(after, from, unsold);
    for (size_t team = 0; team < 2; ++team)
        if (!sameItems(expected.items[team], actual.items[team]))
            return KeyProof::Verdict::Differs;
    std::sort(expected.lists.begin(), expected.lists.end());
    std::sort(actual.lists.begin(), actual.lists.end());
    if (expected.lists != actual.lists)
        return KeyProof::Verdict::Differs;
    return unsold ? KeyProof::Verdict::SameButUnsold : KeyProof::Verdict::Same;
}

} // namespace

bool ConversionReport::proven() const {
    return std::none_of(keys.cbegin(), keys.cend(), [](const KeyProof &key) {
        return key.verdict == KeyProof::Verdict::Differs;
    });
}

QMap<QString, KeyBuys> purchasesByKey(const QByteArray &bytes, GameVersion version) {
    QMap<QString, KeyBuys> out;
    const QMap<QString, KeyRun> runs = runKeys(bytes, version);
    for (auto it = runs.cbegin(); it != runs.cend(); ++it)
        out.insert(it.key(), it->buys);
    return out;
}

Result<ConvertedScript, ConversionRefusal> convertScript(const QByteArray &bytes, GameVersion from,
                                                         GameVersion to) {
    if (detectScriptEncoding(bytes).isUtf16())
        return Failure(ConversionRefusal::Utf16File);
    ConvertedScript result;
    result.report.from = from;
    result.report.to = to;
    result.bytes = bytes;

    if (hasDirectBuyNames(from) != hasDirectBuyNames(to)) {
        const ConsoleEncoding encoding = ConsoleText::fromFileBytes(bytes).encoding;
        ConsoleSimulator console;
        console.setGame(ScriptGame{GoldSrcGame::CounterStrike, from});
        console.runScript(ConsoleText::fromFileBytes(bytes));
        const MenuAliases aliases = menuAliasesOf(console.state());
        QList<Line> lines = splitLines(bytes);
        QByteArray out;
        out.reserve(bytes.size() + bytes.size() / 4);
        bool afterNul = false;
        for (qsizetype index = 0; index < lines.size(); ++index) {
            Line &line = lines[index];
            // The game reads nothing from a NUL byte on.
            afterNul = afterNul || line.bytes.contains('\0');
            if (!afterNul) {
                const QString text = decodeLine(line.bytes, encoding);
                BodyContext context{from, to, aliases, int(index) + 1, result.report.unsold};
                if (const std::optional<QString> converted = convertLine(text, encoding, context)) {
                    // The line's own bytes around what changed: only the buying is new.
                    const qsizetype common = [&] {
                        qsizetype n = 0;
                        while (n < text.size() && n < converted->size() &&
                               text[n] == converted->at(n))
                            ++n;
                        return n;
                    }();
                    qsizetype tail = 0;
                    while (tail < text.size() - common && tail < converted->size() - common &&
                           text[text.size() - 1 - tail] ==
                               converted->at(converted->size() - 1 - tail))
                        ++tail;
                    const qsizetype headBytes = byteOffset(text, common, encoding);
                    const qsizetype tailBytes =
                        line.bytes.size() - byteOffset(text, text.size() - tail, encoding);
                    const QString middle =
                        converted->mid(common, converted->size() - common - tail);
                    line.bytes = line.bytes.first(headBytes) + encodeLineText(middle, encoding) +
                                 line.bytes.last(tailBytes);
                    result.report.changedLines << int(index) + 1;
                }
            }
            out += line.bytes;
            if (line.endsWithFeed)
                out += '\n';
        }
        result.bytes = out;
    }

    const QMap<QString, KeyRun> before = runKeys(bytes, from);
    const QMap<QString, KeyRun> after = runKeys(result.bytes, to);
    QStringList keys = before.keys();
    for (const QString &key : after.keys())
        if (!keys.contains(key))
            keys << key;
    std::sort(keys.begin(), keys.end());
    for (const QString &key : std::as_const(keys)) {
        KeyProof proof;
        proof.key = key;
        proof.before = before.value(key).buys;
        proof.after = after.value(key).buys;
        proof.line = after.contains(key) ? after.value(key).line : before.value(key).line;
        proof.verdict = verdictOf(proof.before, proof.after, from, to);
        result.report.keys << proof;
    }
    return result;
}

} // namespace quorbind
