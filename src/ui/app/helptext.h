#pragma once

#include <QStringList>

namespace quorbind {

// The help window's text in the installed translation's language, one entry a line, 49 lines.
QStringList helpText();

} // namespace quorbind
