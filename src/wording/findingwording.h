#pragma once

#include "console/checking/finding.h"
#include "console/checking/findingtext.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace quorbind {

// A finding of the check as a person reads it: its sentence filled with the finding's values,
// in the installed translation's language (English without one).
QString findingSentence(const Finding &finding);

// "Error", "Warning" or "Note", translated.
QString severityWord(Severity severity);

// The sentence of `text` with its %1, %2, … left open: as the source says it (English), and
// translated.
const char *findingTextSource(FindingText text);
QString findingPattern(FindingText text);

// `pattern` with each %1 … %9 replaced by the value of that number, in one pass, so that a
// value that itself holds "%1" stays as it is.
QString fillFindingText(QStringView pattern, const QStringList &values);

} // namespace quorbind
