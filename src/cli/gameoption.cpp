/*
 * Recognises one --game argument, written separately or joined by "=", parses its version, and
 * reports a bad one on `err`.
 */
#include "cli/gameoption.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

namespace quorbind::cli {

OptionRead readGameOption(const QStringList &arguments, qsizetype &at,
                          std::optional<GameVersion> &version, const char *command,
                          QTextStream &err, QStringView option) {
    const QString &argument = arguments.at(at);
    QString value;
    // The option must be followed by "=", so an argument that only begins with the option's name
    // counts as another option.
    if (argument.startsWith(option) && argument.sliced(option.size()).startsWith(u'=')) {
        value = argument.sliced(option.size() + 1);
    } else if (argument == option) {
        // When the option is the last argument, the value stays empty and is handed to
        // parseGameVersion as it is.
        if (at + 1 < arguments.size())
            value = arguments.at(++at);
    } else {
        return OptionRead::NotThis;
    }
    // `version` is overwritten even when parsing fails.
    version = parseGameVersion(value);
    if (!version) {
        err << "quorbind: " << command << ": " << option << " takes 1.3, 1.5, 1.6 or cz.\n";
        return OptionRead::Bad;
    }
    return OptionRead::Read;
}

} // namespace quorbind::cli
