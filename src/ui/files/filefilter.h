#pragma once

#include <QString>
#include <QStringList>

namespace quorbind {

// Turns a filter list in the "Description|pattern|Description|pattern" form, where a pattern
// may list several masks separated by ";", into Qt's name filters ("Description (*.a *.b)").
// A description without a pattern, or with an empty one, is left out; an empty description
// is replaced by the masks themselves.
QStringList toQtNameFilters(const QString &filter);

} // namespace quorbind
