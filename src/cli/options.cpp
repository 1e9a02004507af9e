/*
 * Helpers for reading "--name value" options and for the words that name finding severities.
 */
#include "cli/options.h"

#include "wording/findingwording.h"

namespace quorbind::cli {

std::optional<QString> optionValue(const QStringList &arguments, qsizetype &at, const QString &name,
                                   bool &missing) {
    const QString &argument = arguments.at(at);
    // The joined form can give an empty value, which is returned without setting `missing`.
    if (argument.startsWith(name + u'='))
        return argument.sliced(name.size() + 1);
    if (argument != name)
        return std::nullopt;
    // `missing` is only ever set, never cleared, so callers start it false.
    if (at + 1 >= arguments.size()) {
        missing = true;
        return QString();
    }
    return arguments.at(++at);
}

QString severityOption(Severity severity) {
    return severityWord(severity).toLower();
}

std::optional<Severity> severityFromWord(const QString &word) {
    // Matching is exact and case-sensitive, so "Error" is not taken as a severity word.
    for (Severity severity : {Severity::Error, Severity::Warning, Severity::Note}) {
        if (word == severityOption(severity))
            return severity;
    }
    return std::nullopt;
}

} // namespace quorbind::cli
