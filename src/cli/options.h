#pragma once

#include "console/checking/finding.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quorbind::cli {

// "--name value" or "--name=value"; advances `at` past what it takes. Nothing when the
// argument is another option; an empty value with `missing` set when the value is not there.
std::optional<QString> optionValue(const QStringList &arguments, qsizetype &at, const QString &name,
                                   bool &missing);

// "error", "warning" or "note": the words of --severity and of each printed finding.
QString severityOption(Severity severity);
std::optional<Severity> severityFromWord(const QString &word);

} // namespace quorbind::cli
