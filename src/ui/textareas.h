#pragma once

#include <QStringList>

class QPlainTextEdit;

namespace quorbind {

// Appends lines after the last line of a text area, each followed by a line break; when the
// last line has no break yet, one is added first. One edit, so one change event and one undo
// step, however many lines.
void appendLines(QPlainTextEdit *area, const QStringList &lines);

} // namespace quorbind
