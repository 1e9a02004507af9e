/*
 * Carries out "quorbind convert". It reads the options, then the file, and takes the source
 * version from --from or from what the file itself shows. It hands the bytes to convertScript and
 * reports the result as text or JSON. The converted bytes go to OUT, or to standard output when no
 * -o is given. In that case the report goes to the error stream, so report and script never mix.
 * Nothing is written unless every key is proven to buy the same; the exit status is 2 for usage,
 * read or write failures, 1 for unproven or unsold items, and 0 otherwise.
 */
#include "cli/convertcommand.h"

#include "cli/commandline.h"
#include "cli/gameoption.h"
#include "console/converting/conversion.h"
#include "console/reading/tokenizer.h"
#include "console/settingsreader/configreader.h"
#include "script/scriptfile.h"
#include "wording/buywording.h"
#include "wording/filewording.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <optional>

using namespace Qt::StringLiterals;

namespace quorbind::cli {
namespace {

// This is written after each usage error and already ends in a newline.
const QString Usage = u"usage: quorbind convert --to 1.3|1.5|1.6|cz [--from 1.3|1.5|1.6|cz] "
                      u"[-o OUT] [--format text|json] FILE\n"_s;

QString versionName(GameVersion version) {
    return gameVersionInfo(version).shown.toString();
}

// The version the file plainly is: what reading it as 1.3 says, else 1.3.
GameVersion guessVersion(const QByteArray &bytes) {
    // The file is read as DefaultGameVersion. If the reader reports signs of another version, that
    // version is taken instead.
    const ReadSettings read =
        readSettingsFromScript(ConsoleText::fromFileBytes(bytes).text, DefaultGameVersion);
    return read.otherVersion ? read.otherVersion->version : DefaultGameVersion;
}

// Example line for one team: "T: ak47" when nothing changes, or "T: ak47 -> galil" when it does.
// Unsold items name either the item or the buy list the target lacks.
QString reportText(const ConversionReport &report, const QString &file) {
    QString text = file + u": from "_s + versionName(report.from) + u" to "_s +
                   versionName(report.to) + u", "_s + QString::number(report.changedLines.size()) +
                   u" line(s) rewritten\n"_s;
    for (const KeyProof &key : report.keys) {
        text += u"  key "_s + key.key + u" (line "_s + QString::number(key.line) + u"): "_s +
                keyVerdictText(key.verdict) + u'\n';
        for (const Team team : BothTeams) {
            const QString before = keyBuysText(key.before, team);
            const QString after = keyBuysText(key.after, team);
            text += u"    "_s + teamName(team) + u": "_s + before;
            if (after != before)
                text += u" -> "_s + after;
            text += u'\n';
        }
    }
    for (const UnsoldItem &item : report.unsold)
        text += u"  line "_s + QString::number(item.line) + u": "_s + item.command + u": "_s +
                versionName(report.to) +
                (item.kind == PurchaseEvent::Kind::Item
                     ? u" does not sell the "_s + itemName(item.item)
                     : u" does not buy by "_s + purchaseListText(item.kind)) +
                u"; "_s + unsoldHandlingText(item.handling) + u'\n';
    if (!report.proven())
        text += u"  not written: a key would buy something else\n"_s;
    return text;
}

QJsonArray itemsJson(const QList<BuyItem> &items) {
    QJsonArray array;
    for (const BuyItem item : items)
        array.append(buyItemInfo(item).key.toString());
    return array;
}

QJsonObject buysJson(const KeyBuys &buys) {
    QJsonArray lists;
    for (const PurchaseEvent::Kind kind : buys.lists)
        lists.append(kind == PurchaseEvent::Kind::Autobuy ? u"autobuy"_s : u"rebuy"_s);
    // items[0] is the terrorist list and items[1] the counter-terrorist one, in the same order the
    // text report walks BothTeams.
    return {{u"terrorist"_s, itemsJson(buys.items[0])},
            {u"counterTerrorist"_s, itemsJson(buys.items[1])},
            {u"lists"_s, lists}};
}

QString reportJson(const ConversionReport &report, const QString &file) {
    QJsonArray lines;
    for (const int line : report.changedLines)
        lines.append(line);
    QJsonArray keys;
    for (const KeyProof &key : report.keys) {
        // Any verdict other than Same or SameButUnsold becomes "differs".
        const char *verdict = key.verdict == KeyProof::Verdict::Same            ? "same"
                              : key.verdict == KeyProof::Verdict::SameButUnsold ? "same-but-unsold"
                                                                                : "differs";
        keys.append(QJsonObject{{u"key"_s, key.key},
                                {u"line"_s, key.line},
                                {u"verdict"_s, QString::fromLatin1(verdict)},
                                {u"before"_s, buysJson(key.before)},
                                {u"after"_s, buysJson(key.after)}});
    }
    QJsonArray unsold;
    // Any list kind other than Autobuy is written as "rebuy". The handling is always
    // "left-as-written" here, while the text report asks unsoldHandlingText.
    for (const UnsoldItem &item : report.unsold)
        unsold.append(
            QJsonObject{{u"line"_s, item.line},
                        {u"item"_s, item.kind == PurchaseEvent::Kind::Item
                                        ? buyItemInfo(item.item).key.toString()
                                    : item.kind == PurchaseEvent::Kind::Autobuy ? u"autobuy"_s
                                                                                : u"rebuy"_s},
                        {u"command"_s, item.command},
                        {u"handling"_s, u"left-as-written"_s}});
    const QJsonObject root{{u"file"_s, file},
                           {u"from"_s, gameVersionInfo(report.from).key.toString()},
                           {u"to"_s, gameVersionInfo(report.to).key.toString()},
                           {u"changedLines"_s, lines},
                           {u"keys"_s, keys},
                           {u"unsold"_s, unsold},
                           {u"proven"_s, report.proven()}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

// The same file, whether or not OUT exists yet.
bool sameFile(const QString &a, const QString &b) {
    const QFileInfo first(a);
    const QFileInfo second(b);
    // canonicalFilePath needs an existing file and also resolves links. When either file is
    // missing, absolute paths are compared instead, so "a.cfg" and "./a.cfg" still match.
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

// Bytes to a stream as they are: a file's stream takes them raw, a string keeps each byte as
// the character of its value.
void writeBytes(QTextStream &stream, const QByteArray &bytes) {
    // Text already buffered in the stream is flushed first, so it lands before the raw bytes. The
    // bytes bypass the stream's encoding, so the script keeps its own.
    stream.flush();
    if (QIODevice *device = stream.device())
        device->write(bytes);
    else
        stream << QString::fromLatin1(bytes);
}

} // namespace

int runConvertCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    std::optional<GameVersion> to;
    std::optional<GameVersion> from;
    QString file;
    QString output;
    bool json = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        // Each argument is offered to the --to reader, then to --from. Read means the option took
        // it, and Bad ends the run with the usage text.
        OptionRead read = readGameOption(args, i, to, "convert", err, u"--to");
        if (read == OptionRead::NotThis)
            read = readGameOption(args, i, from, "convert", err, u"--from");
        if (read == OptionRead::Bad) {
            err << Usage;
            return UsageOrFileError;
        }
        if (read == OptionRead::Read)
            continue;
        const QString &arg = args.at(i);
        const bool takesValue = arg == u"-o" || arg == u"--format";
        // Either -o or --format as the last argument has no value to take. A later -o or --format
        // replaces an earlier one.
        if (takesValue && i + 1 >= args.size()) {
            err << arg << u" needs a value\n"_s << Usage;
            return UsageOrFileError;
        }
        if (arg == u"-o") {
            output = args.at(++i);
        } else if (arg == u"--format") {
            const QString &format = args.at(++i);
            if (format != u"json" && format != u"text") {
                err << u"unknown format "_s << format << u'\n' << Usage;
                return UsageOrFileError;
            }
            json = format == u"json";
        } else if ((arg.startsWith(u'-') && arg != u"-") || !file.isEmpty()) {
            err << u"unexpected argument "_s << arg << u'\n' << Usage;
            return UsageOrFileError;
        } else {
            file = arg;
        }
    }
    // FILE and --to are required; without --from, the version is guessed.
    if (file.isEmpty() || !to) {
        err << Usage;
        return UsageOrFileError;
    }
    // Converting a file onto itself is refused before anything is read or written.
    if (!output.isEmpty() && sameFile(output, file)) {
        err << u"quorbind convert: "_s << output
            << u" is the file being converted; write the new script to another file.\n"_s;
        return UsageOrFileError;
    }
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        err << u"quorbind convert: cannot read "_s << file << u": "_s << input.errorString()
            << u'\n';
        return UsageOrFileError;
    }
    const QByteArray bytes = input.readAll();
    const GameVersion source = from ? *from : guessVersion(bytes);
    const Result<ConvertedScript, ConversionRefusal> converted = convertScript(bytes, source, *to);
    if (!converted.ok()) {
        err << u"quorbind convert: "_s << file << u": "_s
            << conversionRefusalText(converted.reason()) << u'\n';
        return UsageOrFileError;
    }
    const ConversionReport &report = converted.value().report;
    // With -o the report goes to standard output; without it, to the error stream, because
    // standard output carries the script.
    QTextStream &said = output.isEmpty() ? err : out;
    said << (json ? reportJson(report, file) : reportText(report, file));
    said.flush();
    // An unproven conversion writes nothing, even with -o, and gives status 1.
    if (!report.proven())
        return FoundProblems;
    if (output.isEmpty()) {
        writeBytes(out, converted.value().bytes);
    } else if (const auto saved = scriptfile::saveBytes(output, converted.value().bytes);
               !saved.ok()) {
        err << u"quorbind convert: "_s << fileProblemText(saved.reason()) << u'\n';
        return UsageOrFileError;
    }
    // The script has been written, but items that were left as written still give status 1.
    return report.unsold.isEmpty() ? Clean : FoundProblems;
}

} // namespace quorbind::cli
