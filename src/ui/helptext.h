#pragma once

#include <QStringList>

namespace quorbind {

// The help window's text, one entry a line, 49 lines.
const QStringList &helpLines();

} // namespace quorbind
